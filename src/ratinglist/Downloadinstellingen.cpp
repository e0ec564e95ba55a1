// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Downloadinstellingen.h"

QString Downloadinstellingen::adres(QChar soort) const
{
    const Ratingsoortgegevens *gegevens = RatingsoortMetCode(soort);
    if (!gegevens || gegevens->lijstbestand.isEmpty())
        return {};
    const QString pad = paden.value(gegevens->soort, gegevens->standaardpad);
    return pad.startsWith(u"https://") ? pad : Basisadres + pad;
}
