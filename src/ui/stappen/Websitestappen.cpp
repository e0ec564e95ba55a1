// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Websitestappen.h"

#include "Werkmappen.h"
#include "ratinglist/Zipuitpakker.h"
#include "state/Programmatoestand.h"
#include "text/Tekst.h"
#include "webpages/Websitescan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// Brings a tournament's web pages into the program in two steps: unpacking a ZIP file into DATA,
// and scanning a folder for tournaments to choose from. BeginZipkeuze clears the earlier choices,
// and unpacking records only the ZIP name, so Websitemapstart then proposes DATA until
// KiesWebsitemap sets a folder. That last step fills the file and tournament tables in toestand,
// which count from 1 while the scan's lists count from 0.
QString BeginZipkeuze(Programmatoestand &toestand)
{
    toestand.ZIPnaam.clear();
    toestand.WebsiteDir.clear();
    return DataMap(toestand.ProgramDir);
}

Meldingen PakWebsitebestandenUit(Programmatoestand &toestand, const QString &zip, const Uitpakvoortgang &voortgang)
{
    toestand.ZIPnaam = zip;
    const QString rapport = QFileInfo(RapportPad(toestand.ProgramDir)).fileName();
    // A folder of that name would stand in the report's way as much as a file.
    const auto nietHetRapport = [&rapport](const QStringList &stappen, bool) {
        // Only the first step of the path matters, since that is what lands directly in DATA. With
        // Rapport.txt as the report, "RAPPORT.TXT" and "Rapport.txt/a.htm" are skipped, but
        // "map/Rapport.txt" is unpacked.
        return stappen.isEmpty() || stappen.front().compare(rapport, Qt::CaseInsensitive) != 0;
    };
    const Resultaat<Uitgepakt> uitgepakt =
        UnzipFile(toestand.ZIPnaam, DataMap(toestand.ProgramDir), Websitegrenzen, nietHetRapport, voortgang);
    // The order of the three failure tests matters: breaking off and write errors are picked out
    // first, because whatever remains is reported as an invalid archive.
    if (!uitgepakt && uitgepakt.fout() == UitpakkenAfgebroken())
        return {
            {QStringLiteral("Het uitpakken is afgebroken"), QStringLiteral("De map DATA is onveranderd gebleven.")}};
    // A sound archive that DATA cannot take (read-only, full) is no invalid one.
    if (!uitgepakt && uitgepakt.fout().bijSchrijven)
        return {
            {QStringLiteral("FOUT: het ZIP-bestand kan niet in de map DATA worden uitgepakt"), Zin(uitgepakt.reden())}};
    if (!uitgepakt)
        return {{QStringLiteral("FOUT: geen geldig ZIP-bestand"), Zin(uitgepakt.reden())}};
    const QStringList &overgeslagen = uitgepakt->overgeslagen;
    if (overgeslagen.size() == 1)
        return {{QStringLiteral("De websitebestanden zijn uitgepakt, behalve %1").arg(Ingekort(overgeslagen.front())),
                 QStringLiteral("Een bestand met die naam zou het opgeslagen rapport in de map DATA vervangen; "
                                "dat rapport is onveranderd gebleven.")}};
    if (overgeslagen.size() > 1) {
        // Every one of them: the director may look for each in the archive.
        constexpr qsizetype MaxGenoemd = 20;
        QStringList namen;
        for (const QString &naam : overgeslagen.mid(0, MaxGenoemd))
            namen.append(Ingekort(naam));
        // With 23 skipped files the box lists 20 names and "en nog 3 andere", while its title
        // gives the full 23.
        if (overgeslagen.size() > MaxGenoemd)
            namen.append(QStringLiteral("en nog %1 andere").arg(overgeslagen.size() - MaxGenoemd));
        return {{QStringLiteral("De websitebestanden zijn uitgepakt, behalve %1 bestanden").arg(overgeslagen.size()),
                 namen.join(u'\n')
                     + QStringLiteral("\nBestanden met die namen zouden het opgeslagen rapport in de map DATA "
                                      "vervangen; dat rapport is onveranderd gebleven.")}};
    }
    return {};
}

namespace {

// A folder that gives no round to choose: said, where the tournament list alone would leave the director guessing.
Melding Geenrondesmelding(const QString &map, const QStringList &bestanden)
{
    const QString getoond = QDir::toNativeSeparators(map);
    // One results page of whatever tournament is enough to pick the second message, which explains
    // the index page that must go with it.
    const bool uitslagen = std::any_of(bestanden.begin(), bestanden.end(), [](const QString &naam) {
        return naam.contains(QStringLiteral("Uitslagen.htm"), Qt::CaseInsensitive);
    });
    if (!uitslagen)
        return {QStringLiteral("In de map %1 staan geen uitslagenpagina's.").arg(getoond),
                QStringLiteral("Kies de map met de webpagina's van het toernooi, met een pagina per ronde zoals "
                               "C1R1Uitslagen.htm.")};
    return {QStringLiteral("In de map %1 staan geen uitslagenpagina's van een toernooi.").arg(getoond),
            QStringLiteral("Een uitslagenpagina (zoals C1R1Uitslagen.htm) telt alleen met de indexpagina van haar "
                           "toernooi (zoals C1Index.htm) in dezelfde map.")};
}

} // namespace

QString Websitemapstart(const Programmatoestand &toestand)
{
    return toestand.WebsiteDir.isEmpty() ? DataMap(toestand.ProgramDir) : toestand.WebsiteDir;
}

QString Uitpakvoortgangstekst(qint64 gedaan, qint64 totaal)
{
    return QStringLiteral("Websitebestanden uitpakken: %1 van %2 bestanden").arg(gedaan).arg(totaal);
}

Stapuitkomst<QList<Toernooikeuze>> KiesWebsitemap(Programmatoestand &toestand, const QString &map)
{
    toestand.WebsiteDir = map;
    // An empty map clears WebsiteDir only: Paginamap and the tables stay with the folder chosen
    // before.
    if (map.isEmpty())
        return {};
    toestand.Paginamap = map;

    const Websitescan scan = DoorzoekWebsitebestanden(map);
    for (int k = 1; k <= scan.bestanden.size(); ++k)
        toestand.Bestandenlijst[k] = scan.bestanden[k - 1];
    // An empty listing leaves the table as it was.
    if (!scan.bestanden.isEmpty()) {
        // Clears what a larger folder left behind: after 12 files, a scan that gives 5 empties
        // places 6 and up.
        for (int k = int(scan.bestanden.size()) + 1; k <= MaxNbestanden; ++k)
            toestand.Bestandenlijst[k].clear();
    }
    for (int n = 1; n <= scan.toernooien.size(); ++n) {
        TToernooi &entry = toestand.Toernooienlijst[n];
        const TToernooi &gevonden = scan.toernooien[n - 1];
        // Just these four fields are replaced; the entry's other fields keep what they held.
        entry.Nr = gevonden.Nr;
        entry.Naam = gevonden.Naam;
        entry.Rmin = gevonden.Rmin;
        entry.Rmax = gevonden.Rmax;
    }

    Stapuitkomst<QList<Toernooikeuze>> keuze;
    // The entries above are written in either case, but without a valid scan Ntoernooien keeps its
    // earlier count and the result offers no new choice.
    if (scan.toernooienGeldig) {
        toestand.Ntoernooien = int(scan.toernooien.size());
        QList<Toernooikeuze> toernooien;
        for (const TToernooi &t : scan.toernooien)
            toernooien.append({t.Nr, t.Naam});
        keuze.waarde = toernooien;
    }
    // A scan fault takes precedence over the message about missing rounds. An Rmin above Rmax
    // means a tournament without rounds; none_of is also true for an empty list, so a folder
    // without tournaments gets that message too.
    if (scan.fout)
        keuze.meldingen.append({QStringLiteral("FOUT: geen bruikbare Websitebestanden-map"), Zin(scan.fout->reden)});
    else if (std::none_of(scan.toernooien.begin(), scan.toernooien.end(),
                          [](const TToernooi &t) { return t.Rmin <= t.Rmax; }))
        keuze.meldingen.append(Geenrondesmelding(map, scan.bestanden));
    return keuze;
}
