// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"
#include "Spelerregellezer.h"

#include <QList>

// The contradictions in the cross-table of spelers (in text order, the first
// chosen round rmin): an opponent the report does not have, a game entered on
// one side only or against someone else, two of the same colour, results
// that do not fit, a player number used twice. A game is named once, at the
// first of its two lines, and not at all when both lines are as the writer
// made them: the writer's own entries may disagree where the pages do.
QList<Rapportfout> ControleerKruistabel(const QList<Spelerregel> &spelers, int rmin);
