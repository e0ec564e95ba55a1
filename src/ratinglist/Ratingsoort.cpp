// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratingsoort.h"

#include <algorithm>

// Holds the fixed table of rating kinds and answers questions about a kind from its one-letter
// code. The table is built on the first call and shared by every later one. The other functions
// find their entry through RatingsoortMetCode, so a code outside the table gives null there and
// false in the two tests. A code must stay unique, as the search stops at the first match.
const QList<Ratingsoortgegevens> &Ratingsoorten()
{
    // The dated folders are where the federation published its lists, not their dates.
    static const QList<Ratingsoortgegevens> soorten{
        {Ratinglijstsoort::Klassiek, u'K', QStringLiteral("KNSB Klassiek"), QStringLiteral("KLASSIEK.csv"),
         QStringLiteral("Klassiek"), QStringLiteral("/wp-content/uploads/2024/12/KLASSIEK.zip")},
        {Ratinglijstsoort::Rapid, u'R', QStringLiteral("KNSB Rapid"), QStringLiteral("RAPID.csv"),
         QStringLiteral("Rapid"), QStringLiteral("/wp-content/uploads/2024/10/RAPID.zip")},
        {Ratinglijstsoort::Snel, u'S', QStringLiteral("KNSB Snel"), QStringLiteral("SNEL.csv"), QStringLiteral("Snel"),
         QStringLiteral("/wp-content/uploads/2024/10/SNEL.zip")},
        {Ratinglijstsoort::FideKlassiek, u'F', QStringLiteral("FIDE Klassiek"), QStringLiteral("FIDE-KLASSIEK.csv"),
         QStringLiteral("FIDE"), Fidelijstadres.toString()},
        {Ratinglijstsoort::FideRapid, u'Q', QStringLiteral("FIDE Rapid"), QStringLiteral("FIDE-RAPID.csv"),
         QStringLiteral("FIDE"), Fidelijstadres.toString()},
        {Ratinglijstsoort::FideSnel, u'B', QStringLiteral("FIDE Snel"), QStringLiteral("FIDE-SNEL.csv"),
         QStringLiteral("FIDE"), Fidelijstadres.toString()},
    };
    return soorten;
}

const Ratingsoortgegevens *RatingsoortMetCode(QChar code)
{
    const QList<Ratingsoortgegevens> &soorten = Ratingsoorten();
    const auto gevonden =
        std::find_if(soorten.cbegin(), soorten.cend(), [code](const Ratingsoortgegevens &s) { return s.code == code; });
    // Points into the static table, so the caller must not delete it and may keep it while the
    // program runs.
    return gevonden == soorten.cend() ? nullptr : &*gevonden;
}

bool IsFidesoort(QChar code)
{
    const Ratingsoortgegevens *soort = RatingsoortMetCode(code);
    // Rests on the order of the enum, not of the table: a kind declared after FideKlassiek counts
    // as FIDE.
    return soort && soort->soort >= Ratinglijstsoort::FideKlassiek;
}

// Every entry in the table names a list file, so FIDE codes such as 'F' give true as well.
bool HeeftBondslijst(QChar code)
{
    const Ratingsoortgegevens *soort = RatingsoortMetCode(code);
    return soort && !soort->lijstbestand.isEmpty();
}
