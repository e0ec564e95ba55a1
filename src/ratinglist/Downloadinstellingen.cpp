// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Downloadinstellingen.h"

QString Downloadinstellingen::Adres(QChar soort) const
{
    QString pad;
    switch (soort.unicode()) {
    case u'K': pad = Klassiekpad; break;
    case u'R': pad = Rapidpad; break;
    case u'S': pad = Snelpad; break;
    default: return {};
    }
    return pad.startsWith(u"https://") ? pad : Basisadres + pad;
}
