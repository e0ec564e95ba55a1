// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Grenzen.h"
#include "Tabel.h"

#include <QDebug>
#include <QList>
#include <QString>

// One game of a round as its results page gives it, names and date normalised.
// A row with one player, such as the pairing program's bye, is kept with the
// other name empty: the cross-table passes it over, and who had it, in which
// round and with which result stays known.
struct Partij
{
    QString datum; // "24/03/12", or "??/??/??" when the page's date has another form
    QString wit; // "De Wit, Jan"; empty when only the black cell holds a player
    QString zwart; // empty when the black cell holds no player link
    QString uitslag; // the three characters after the result marker, such as "1-0" or "rem"

    bool operator==(const Partij &) const = default;
};

QDebug operator<<(QDebug debug, const Partij &partij);

// The games read for each round, by round number, in the order of the page.
using Rondepartijen = Tabel<QList<Partij>, 1, MaxNronden>;
