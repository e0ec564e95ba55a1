// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"
#include "Spelerregellezer.h"

#include <QList>

// The contradictions in the cross-table of spelers (in text order, the first
// chosen round rmin): a player against himself, an opponent the report does
// not have (no line with his number, or a number above the number of player
// lines), a game entered on one side only or against someone else, two of the
// same colour, results that do not fit, a player number used twice. A game
// is named once, at the first of its two lines. Lines as the writer made them
// are held to it too: a reader of the file refuses a contradiction wherever
// it came from.
QList<Rapportfout> ControleerKruistabel(const QList<Spelerregel> &spelers, int rmin);
