// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"

#include <QList>
#include <QStringList>

// The lines of regels (line ends taken off) that are no report lines: every
// tab, which no column can hold; a line that starts with a blank, other than
// a player line (which the player lines' reader names); a line that does not
// start with a code of three digits, such as the address of a file dropped
// into the text; a code without a blank after it. An empty line is no fault.
QList<Rapportfout> ControleerRegelvormen(const QStringList &regels);
