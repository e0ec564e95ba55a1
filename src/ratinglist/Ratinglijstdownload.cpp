// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratinglijstdownload.h"

#include "Bestandsdownload.h"
#include "Fideimport.h"
#include "Lijstarchief.h"
#include "Ratinglijst.h"

#include "text/Mapaanmaak.h"
#include "text/Tijdelijkenamen.h"
#include "text/Vervangmap.h"

#include <QDir>

Resultaat<Nieuwelijst> DownloadLedenlijst(QChar RatingSoort, const QString &lijstenMap,
                                          const Downloadinstellingen &instellingen, const Voortgang &voortgang)
{
    const QString adres = instellingen.adres(RatingSoort);
    if (adres.isEmpty())
        return Mislukt(QStringLiteral("er is geen ratinglijst van deze soort te downloaden"));

    // Downloaded into a folder of our own inside LIJSTEN, so the final moves
    // are renames on one file system; it goes, with whatever is left in it,
    // unless a crash has to be put right from it.
    const Vervangmap werkmap(QDir(lijstenMap).filePath(Tijdelijksjabloon(Downloadmapvoorvoegsel)));
    if (!werkmap.isGemerkt())
        return GeenTijdelijkeMap(lijstenMap);
    if (IsFidesoort(RatingSoort)) {
        Downloadinstellingen fide = instellingen;
        fide.MaxBytes = instellingen.MaxFidebytes;
        const QString archief = werkmap.padVan(QStringLiteral("players_list.zip"));
        if (const Resultaat<void> download = DownloadFile(adres, archief, fide, voortgang); !download)
            return download.fout();
        return NeemFidelijstOver(RatingSoort, archief, lijstenMap, werkmap.pad());
    }
    const QString archief = werkmap.padVan(RatinglijstArchiefnaam(RatingSoort));
    if (const Resultaat<void> download = DownloadFile(adres, archief, instellingen, voortgang); !download)
        return download.fout();
    return NeemLijstarchiefOver(RatingSoort, archief, lijstenMap, werkmap.pad());
}
