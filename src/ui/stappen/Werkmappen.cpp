// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Werkmappen.h"

#include "ratinglist/Ratinglijst.h"
#include "text/Bestandsfout.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An existing folder counts as success, so this can run at every start without changing anything.
Resultaat<void> MaakMap(const QString &map)
{
    if (QDir(map).exists())
        return {};
    // Not a folder, as tested above, so mkdir would fail on this name too; testing first lets the
    // message give the cause.
    if (QFileInfo::exists(map))
        return Mislukt(QStringLiteral("de map %1 kan niet worden aangemaakt: er staat een bestand met die naam")
                           .arg(Padtekst(map)));
    // mkdir makes only the last level: programDir itself must already exist.
    if (!QDir().mkdir(map))
        return Mislukt(QStringLiteral("de map %1 kan niet worden aangemaakt").arg(Padtekst(map)));
    return {};
}

} // namespace

QString LijstenMap(const QString &programDir)
{
    // The separator is added here: "/prog" gives "/prog/LIJSTEN".
    return programDir + QStringLiteral("/LIJSTEN");
}

QString DataMap(const QString &programDir)
{
    return programDir + QStringLiteral("/DATA");
}

QString RapportPad(const QString &programDir)
{
    return DataMap(programDir) + QStringLiteral("/Rapport.txt");
}

QString RatinglijstPad(const QString &programDir, QChar soort)
{
    return LijstenMap(programDir) + u'/' + RatinglijstBestandsnaam(soort);
}

QString KoppelingenPad(const QString &programDir)
{
    return LijstenMap(programDir) + QStringLiteral("/KOPPELINGEN.csv");
}

Resultaat<void> MaakWerkmappen(const QString &programDir)
{
    // A failure here returns its reason before DATA is tried; when DATA fails, LIJSTEN stays
    // behind.
    if (const Resultaat<void> lijsten = MaakMap(LijstenMap(programDir)); !lijsten)
        return lijsten;
    return MaakMap(DataMap(programDir));
}
