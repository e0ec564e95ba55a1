// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bestandzoeker.h"

#include <QDirIterator>
#include <QFileInfo>

QString PadZonderHoofdletterverschil(const QDir &map, const QString &naam)
{
    const QString exact = map.filePath(naam);
    // An exact match wins over case variants and saves walking the folder.
    if (QFileInfo::exists(exact))
        return exact;
    QDirIterator it(map.path(), QDir::Files | QDir::Hidden | QDir::System);
    // Listing order is unspecified: of several case variants, the first one met is returned.
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(naam, Qt::CaseInsensitive) == 0)
            return it.filePath();
    }
    // Nothing exists here; LeesUitslagenbestand tests for that.
    return exact;
}
