// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"
#include "Spelerregellezer.h"

#include <QList>

// FIDE's report: the points of every player line against its own entries
// (Halvepunten), as FIDE's readers count them again and refuse a file that
// differs; and its rank against the points the lines state: a player with
// more points ranks higher, equal points may share a rank or be ranked by
// the director's tie-break. A line whose fields are out of place, or with an
// entry that cannot be read, has a fault of its own and is passed over.
QList<Rapportfout> ControleerPunten(const QList<Spelerregel> &spelers);
