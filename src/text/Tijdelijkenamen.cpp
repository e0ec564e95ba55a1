// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tijdelijkenamen.h"

#include <algorithm>

namespace {

// Builds and recognises temporary names, both from this one length, so that template and test stay
// in step.
constexpr qsizetype Plaatshouderlengte = 6;

} // namespace

QString Tijdelijksjabloon(QStringView voorvoegsel)
{
    return voorvoegsel.toString() + QString(Plaatshouderlengte, u'X');
}

bool IsTijdelijkeNaam(QStringView naam, QStringView voorvoegsel)
{
    // With the exact length settled here, the slice below holds just the six letters: for
    // "download-", 9 characters, naam must have 15.
    if (naam.size() != voorvoegsel.size() + Plaatshouderlengte || !naam.startsWith(voorvoegsel))
        return false;
    const QStringView letters = naam.sliced(voorvoegsel.size());
    return std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}
