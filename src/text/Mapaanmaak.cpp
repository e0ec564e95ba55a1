// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mapaanmaak.h"

#include "Bestandsfout.h"

#include <QDir>
#include <QFileInfo>

// Makes missing folders and words the failures. MaakMap calls itself on the parent until it meets
// an existing folder, then makes one folder per level on the way back, which puts parents first in
// the list.
Fout BestandOpMapplaats(const QString &map)
{
    return Mislukt(
        QStringLiteral("de map %1 kan niet worden aangemaakt: er staat een bestand met die naam").arg(Padtekst(map)));
}

Fout GeenTijdelijkeMap(const QString &map)
{
    return Mislukt(QStringLiteral("kan geen tijdelijke map maken in %1").arg(Padtekst(map)));
}

Resultaat<QStringList> MaakMap(const QString &map)
{
    const QFileInfo info(map);
    if (info.isDir())
        return QStringList();
    // exists() follows links, so a link to nothing is caught only by isSymLink().
    if (info.exists() || info.isSymLink())
        return BestandOpMapplaats(map);
    Resultaat<QStringList> gemaakt = MaakMap(info.absolutePath());
    if (!gemaakt)
        return gemaakt;
    if (!QDir().mkdir(map))
        return Mislukt(QStringLiteral("de map %1 kan niet worden aangemaakt").arg(Padtekst(map)));
    gemaakt->append(map);
    return gemaakt;
}
