// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kolommen.h"

#include <algorithm>

// Small helpers for reading and naming fixed columns, which turn columns counted from 1 into
// string positions counted from 0. Those that return a view point into the caller's text, which
// must outlive it.
bool IsLeeg(QStringView tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar teken) { return teken == u' '; });
}

bool IsRechtsUitgelijnd(QStringView tekst)
{
    // After the first non-blank only digits may follow: "  12" passes, "1 2" and "12 " do not.
    const auto cijfers = std::find_if(tekst.begin(), tekst.end(), [](QChar teken) { return teken != u' '; });
    return std::all_of(cijfers, tekst.end(), IsCijfer);
}

QStringView Kolommen(QStringView regel, int van, int tot)
{
    // Columns 5 to 8 become sliced(4, 4).
    return regel.sliced(van - 1, tot - van + 1);
}

std::optional<Tekstplek> NietLeeg(QStringView regel, int van, int tot)
{
    const int einde = std::min(tot, int(regel.size()));
    // Columns start at 1, so 0 can mean that nothing was found yet.
    int eerste = 0;
    int laatste = 0;
    for (int kolom = van; kolom <= einde; ++kolom) {
        if (regel[kolom - 1] == u' ')
            continue;
        if (eerste == 0)
            eerste = kolom;
        laatste = kolom;
    }
    if (eerste == 0)
        return std::nullopt;
    return Tekstplek{eerste, laatste - eerste + 1};
}

QStringView ZonderSlotspaties(QStringView regel)
{
    qsizetype lengte = regel.size();
    while (lengte > 0 && regel[lengte - 1] == u' ')
        --lengte;
    return regel.first(lengte);
}

QString Kolombereik(int van, int tot)
{
    return QStringLiteral("kolom %1 tot en met %2").arg(van).arg(tot);
}

QString Aantal(qsizetype aantal, const QString &enkelvoud, const QString &meervoud)
{
    return QString::number(aantal) + u' ' + (aantal == 1 ? enkelvoud : meervoud);
}
