// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lijstimport.h"

#include "Fideimport.h"
#include "Lijstarchief.h"
#include "Ratinglijst.h"
#include "Ratingsoort.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"
#include "text/Mapaanmaak.h"
#include "text/Tijdelijkenamen.h"
#include "text/Vervangmap.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

Resultaat<Nieuwelijst> NeemCsvOver(QChar soort, QFile &bron, const QString &lijstenMap)
{
    const Resultaat<QByteArray> bytes = LeesBegrensd(bron, Lijstgrenzen.maxBytes);
    if (!bytes)
        return bytes.fout();
    const Resultaat<Gecontroleerdelijst> lijst = ControleerRatinglijst(*bytes);
    if (!lijst)
        return lijst.fout();
    const QString naam = RatinglijstBestandsnaam(soort);
    const QDateTime lijstdatum = QFileInfo(bron).lastModified();
    // The list chosen may be the one in LIJSTEN itself, which Windows does not
    // replace while it is open.
    bron.close();
    if (const Resultaat<void> geschreven = SchrijfLijst(QDir(lijstenMap).filePath(naam), lijst->ansi, lijstdatum);
        !geschreven)
        return geschreven.fout();
    return Nieuwelijst{naam, lijst->opmerking};
}

} // namespace

Resultaat<Nieuwelijst> NeemLijstOver(QChar soort, const QString &pad, const QString &lijstenMap)
{
    if (RatinglijstBestandsnaam(soort).isEmpty())
        return Mislukt(QStringLiteral("er is geen ratinglijst van deze soort"));
    if (IsFidesoort(soort)) {
        const Vervangmap werkmap(QDir(lijstenMap).filePath(Tijdelijksjabloon(Importmapvoorvoegsel)));
        if (!werkmap.isGemerkt())
            return GeenTijdelijkeMap(lijstenMap);
        return NeemFidelijstOver(soort, pad, lijstenMap, werkmap.pad());
    }
    const auto bron = OpenInvoerbestand(pad, Lijstgrenzen.maxBytes);
    if (!bron)
        return bron.fout();
    if ((*bron)->peek(2) != "PK")
        return NeemCsvOver(soort, **bron, lijstenMap);

    // A copy of its own inside LIJSTEN: the archive the director chose stays
    // where it is, and the final moves are renames on one file system.
    const Vervangmap werkmap(QDir(lijstenMap).filePath(Tijdelijksjabloon(Importmapvoorvoegsel)));
    if (!werkmap.isGemerkt())
        return GeenTijdelijkeMap(lijstenMap);
    const QString kopie = werkmap.padVan(RatinglijstArchiefnaam(soort));
    // The copy is a file of the work folder, which is put in place whole or not
    // at all; a failure names the archive's place in LIJSTEN, not the work file.
    if (QFile origineel(pad); !origineel.copy(kopie))
        return Schrijffout(QDir(lijstenMap).filePath(RatinglijstArchiefnaam(soort)),
                           Schrijfreden(origineel.error(), origineel.errorString(), kopie));
    return NeemLijstarchiefOver(soort, kopie, lijstenMap, werkmap.pad());
}
