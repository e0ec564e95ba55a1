// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Puntentelling.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int Uitslagplaats = 7; // in an entry, 0-based

} // namespace

int Halvepunten(QChar uitslag)
{
    if (QStringView(u"1+WFU").contains(uitslag))
        return 2;
    if (QStringView(u"=DH").contains(uitslag))
        return 1;
    return 0;
}

int Halvepunten(const TSpeler &speler, int rmin, int rmax)
{
    int punten = 0;
    for (int r = rmin; r <= rmax; ++r) {
        const QString &vak = speler.Scores[r];
        // An empty or short entry has no eighth character and counts as nothing; without this test
        // the index would run past its end.
        if (vak.size() > Uitslagplaats)
            punten += Halvepunten(vak[Uitslagplaats]);
    }
    return punten;
}

QString Puntentekst(int halvepunten)
{
    return QString::asprintf("%4.1f", halvepunten / 2.0); // halves are exact in a double
}

QList<int> Plaatsen(const QList<int> &halvepunten)
{
    // Sorts a copy, because the ranks must come out in the order of the input.
    QList<int> gesorteerd = halvepunten;
    std::sort(gesorteerd.begin(), gesorteerd.end(), std::greater<>());
    QList<int> plaatsen;
    plaatsen.reserve(halvepunten.size());
    for (const int punten : halvepunten) {
        // In descending order this finds the first of the equal values, so its index is the number
        // of players with more. With 7, 5, 5, 4 a 5 is found at index 1 and ranks 2, and the 4 at
        // index 3 ranks 4. The sort and the search must use the same comparison.
        const auto hoger = std::lower_bound(gesorteerd.cbegin(), gesorteerd.cend(), punten, std::greater<>());
        plaatsen.append(int(hoger - gesorteerd.cbegin()) + 1);
    }
    return plaatsen;
}
