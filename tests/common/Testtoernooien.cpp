// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testtoernooien.h"

// Builds tournaments, rounds and filler files in memory for tests, and gives QTest a readable text
// of a tournament through its QDebug output.
TToernooi Toernooi(char16_t nr, const QString &naam, int rmin, int rmax)
{
    TToernooi t;
    t.Nr = nr;
    t.Naam = naam;
    t.Rmin = rmin;
    t.Rmax = rmax;
    return t;
}

void ZetSpel(Rondepartijen &t, int ronde, int k, const QString &wit, const QString &zwart, const QString &uitslag,
             const QString &datum)
{
    QList<Partij> &partijen = t[ronde];
    // k counts from 1: game 3 in an empty round makes room for three, with 1 and 2 left
    // default-made.
    if (partijen.size() < k)
        partijen.resize(k);
    partijen[k - 1] = {datum, wit, zwart, uitslag};
}

Mapinhoud Opvulling(int aantal)
{
    Mapinhoud bestanden;
    for (int k = 1; k <= aantal; ++k)
        bestanden.insert(QStringLiteral("p%1.htm").arg(k, 4, 10, QLatin1Char('0')), {});
    return bestanden;
}

QT_BEGIN_NAMESPACE
namespace QTest {
template<> char *toString(const TToernooi &t)
{
    QString tekst;
    QDebug(&tekst) << t;
    // QTest frees this text with delete[], so it must be a copy made by qstrdup.
    return qstrdup(tekst.toUtf8().constData());
}
} // namespace QTest
QT_END_NAMESPACE
