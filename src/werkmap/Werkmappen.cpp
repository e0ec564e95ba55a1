// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Werkmappen.h"

#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratingsoort.h"
#include "text/Bestandsfout.h"
#include "text/Mapaanmaak.h"

#include <QFileInfo>

namespace {

// Whether the real folder binnen is the real folder map or lies below it.
bool LigtIn(const QString &binnen, const QString &map)
{
    // The slash after map keeps a sibling out: "/p/DATA/x" lies in "/p/DATA", "/p/DATA2" does not.
    // An empty path, which canonicalFilePath gives for a folder that does not exist, lies in
    // nothing and holds nothing.
    return !binnen.isEmpty() && !map.isEmpty() && (binnen == map || binnen.startsWith(map + u'/'));
}

} // namespace

QString LijstenMap(const QString &programDir)
{
    return programDir + QStringLiteral("/LIJSTEN");
}

QString DataMap(const QString &programDir)
{
    return programDir + QStringLiteral("/DATA");
}

QString RapportPad(const QString &programDir, Rapportvorm vorm)
{
    return DataMap(programDir)
        + (vorm == Rapportvorm::Fide ? QStringLiteral("/Rapport.trf") : QStringLiteral("/Rapport.txt"));
}

QString RatinglijstPad(const QString &programDir, QChar soort)
{
    return LijstenMap(programDir) + u'/' + RatinglijstBestandsnaam(soort);
}

QString KoppelingenPad(const QString &programDir, QChar soort)
{
    return LijstenMap(programDir)
        + (IsFidesoort(soort) ? QStringLiteral("/KOPPELINGEN-FIDE.csv") : QStringLiteral("/KOPPELINGEN.csv"));
}

Resultaat<void> MaakWerkmappen(const QString &programDir)
{
    // When LIJSTEN fails, DATA is not tried. The list MaakMap hands back on success is of no use
    // here; only its failure is passed on.
    if (const Resultaat<QStringList> lijsten = MaakMap(LijstenMap(programDir)); !lijsten)
        return lijsten.fout();
    if (const Resultaat<QStringList> data = MaakMap(DataMap(programDir)); !data)
        return data.fout();
    return {};
}

Resultaat<void> KeurUitpakmap(const QString &programDir)
{
    // Real paths, with links followed, since the text of DataMap and LijstenMap always shows two
    // neighbours. A folder that does not exist gives an empty path and so passes both checks
    // below.
    const QString data = QFileInfo(DataMap(programDir)).canonicalFilePath();
    const QString lijsten = QFileInfo(LijstenMap(programDir)).canonicalFilePath();
    // With DATA a link to the program's folder "/p", data is "/p" and lijsten "/p/LIJSTEN", which
    // starts with "/p/": refused.
    if (LigtIn(lijsten, data))
        return Mislukt(QStringLiteral("de map DATA (%1) is de map LIJSTEN (%2) of bevat haar, zodat het uitpakken de "
                                      "ratinglijsten en de koppelingen zou kunnen vervangen; maak van DATA een eigen "
                                      "map")
                           .arg(Padtekst(data), Padtekst(lijsten)));
    // In the ordinary layout programma is "/p" and data "/p/DATA", so the program's folder does
    // not lie in DATA and the check passes.
    if (const QString programma = QFileInfo(programDir).canonicalFilePath(); LigtIn(programma, data))
        return Mislukt(QStringLiteral("de map DATA (%1) is de map van het programma (%2) of bevat haar, zodat het "
                                      "uitpakken de bestanden van het programma zou kunnen vervangen; maak van DATA "
                                      "een eigen map")
                           .arg(Padtekst(data), Padtekst(programma)));
    return {};
}
