// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Melding.h"

// Capitalises a reason and closes it with a full stop unless it has an end mark; empty stays
// empty.
QString Zin(const QString &reden)
{
    if (reden.isEmpty())
        return {};
    QString zin = reden;
    zin[0] = zin.at(0).toUpper();
    if (!zin.endsWith(u'.') && !zin.endsWith(u'?') && !zin.endsWith(u'!'))
        zin += u'.';
    return zin;
}
