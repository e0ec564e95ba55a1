// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Grenzen.h"
#include "Tabel.h"

#include <QDebug>
#include <QList>
#include <QString>

// One game of a round as its results page gives it, names and date normalised.
struct Partij
{
    QString datum; // "24/03/12", or "??/??/??" when the page's date has another form
    QString wit; // "De Wit, Jan"
    QString zwart;
    QString uitslag; // the three characters after the result marker, such as "1-0" or "rem"

    bool operator==(const Partij &) const = default;
};

QDebug operator<<(QDebug debug, const Partij &partij);

// The games read for each round, by round number, in the order of the page.
using Rondepartijen = Tabel<QList<Partij>, 1, MaxNronden>;
