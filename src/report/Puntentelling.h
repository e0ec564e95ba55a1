// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Records.h"

#include <QChar>
#include <QList>
#include <QString>

// Points and ranks as FIDE's Tournament Report File counts them from the
// cross-table. Points are counted in halves, so that sums stay exact.

// What a round's result sign is worth: a win, a forfeit won, a win in less
// than a move and a full-point or pairing's bye (1 + W F U) one point; a
// draw and a half-point bye (= D H) a half; anything else, a round not
// played among it (Z or blank), nothing.
int Halvepunten(QChar uitslag);

// The points of speler's entries of rounds rmin..rmax: the result sign
// stands in the eighth of an entry's ten characters.
int Halvepunten(const TSpeler &speler, int rmin, int rmax);

// Points as the report's column writes them, "%4.1f": " 2.5", "10.0".
QString Puntentekst(int halvepunten);

// The rank of each player of halvepunten, in the same order: one more than
// the number of players with more points, so that equal points share a rank
// (1, 2, 2, 4).
QList<int> Plaatsen(const QList<int> &halvepunten);
