// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Websitestappen.h"

#include "ratinglist/Zipuitpakker.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsfout.h"
#include "text/Tekst.h"
#include "webpages/Websitescan.h"
#include "werkmap/Werkmappen.h"
#include "werkmap/Werkmapslot.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

Meldingen BeginZipkeuze(Programmatoestand &toestand)
{
    toestand.ZIPnaam.clear();
    toestand.WebsiteDir.clear();
    return {};
}

namespace {

// Why members of these names were left out: what they would have replaced.
QString Behoudenreden(const QStringList &overgeslagen, const QString &slot)
{
    const qsizetype sloten = std::count_if(overgeslagen.begin(), overgeslagen.end(), [&slot](const QString &naam) {
        return naam.section(u'/', 0, 0).compare(slot, Qt::CaseInsensitive) == 0;
    });
    const bool een = overgeslagen.size() == 1;
    const QString naam =
        een ? QStringLiteral("Een bestand met die naam zou") : QStringLiteral("Bestanden met die namen zouden");
    if (sloten == 0)
        return QStringLiteral(
                   "%1 het opgeslagen rapport in de map DATA vervangen; dat rapport is onveranderd gebleven.")
            .arg(naam);
    if (sloten == overgeslagen.size())
        return QStringLiteral("%1 het vergrendelbestand van de map DATA vervangen, dat een tweede "
                              "DORVAK-RATINGRAPPORTAGE in deze map tegenhoudt; dat is onveranderd gebleven.")
            .arg(naam);
    return QStringLiteral("%1 het opgeslagen rapport of het vergrendelbestand van de map DATA vervangen; die zijn "
                          "onveranderd gebleven.")
        .arg(naam);
}

// The folder below DATA that holds every file unpacked, as "webpaginas" or
// "DATA/webpaginas"; empty when the files lie in DATA itself or apart.
QString GezamenlijkeMap(const QStringList &bestanden)
{
    if (bestanden.isEmpty())
        return {};
    QStringList gedeeld = bestanden.front().split(u'/');
    gedeeld.removeLast();
    for (const QString &bestand : bestanden) {
        const QStringList delen = bestand.split(u'/');
        qsizetype n = 0;
        while (n < gedeeld.size() && n < delen.size() - 1 && delen[n] == gedeeld[n])
            ++n;
        gedeeld.resize(n);
    }
    return gedeeld.join(u'/');
}

// How many pages came out and where; a folder of their own is the one to choose
// at step 4, whose dialog then starts there.
Melding Uitgepaktmelding(Programmatoestand &toestand, const QStringList &bestanden)
{
    const QString data = DataMap(toestand.ProgramDir);
    const QString map = GezamenlijkeMap(bestanden);
    Melding melding{QStringLiteral("%1 bestanden uitgepakt in %2").arg(bestanden.size()).arg(Padtekst(data)), {}};
    if (!map.isEmpty()) {
        toestand.WebsiteDir = QDir(data).filePath(map);
        melding.toelichting = QStringLiteral("Ze staan in de map %1. Kies die map bij stap 4, \"Kies "
                                             "Websitebestanden-map\"; de keuze begint daar.")
                                  .arg(Padtekst(toestand.WebsiteDir));
    } else {
        melding.toelichting =
            QStringLiteral("Kies bij stap 4, \"Kies Websitebestanden-map\", de map %1.").arg(Padtekst(data));
    }
    return melding;
}

} // namespace

Meldingen PakWebsitebestandenUit(Programmatoestand &toestand, const QString &zip, const Uitpakvoortgang &voortgang)
{
    toestand.ZIPnaam = zip;
    if (const Resultaat<void> uitpakmap = KeurUitpakmap(toestand.ProgramDir); !uitpakmap)
        return {{QStringLiteral("De websitebestanden zijn niet uitgepakt"), Zin(uitpakmap.reden()), true}};
    const QString rapport = QFileInfo(RapportPad(toestand.ProgramDir)).fileName();
    const QString fiderapport = QFileInfo(RapportPad(toestand.ProgramDir, Rapportvorm::Fide)).fileName();
    // The lock that keeps a second program out of DATA: a member of its name
    // would put an unlocked file in its place.
    const QString slot = QFileInfo(Werkmapslotpad(DataMap(toestand.ProgramDir))).fileName();
    // A folder of any of these names would stand in their way as much as a file.
    const auto behouden = [&rapport, &fiderapport, &slot](const QStringList &stappen, bool) {
        return stappen.isEmpty()
            || (stappen.front().compare(rapport, Qt::CaseInsensitive) != 0
                && stappen.front().compare(fiderapport, Qt::CaseInsensitive) != 0
                && stappen.front().compare(slot, Qt::CaseInsensitive) != 0);
    };
    const Resultaat<Uitgepakt> uitgepakt =
        UnzipFile(toestand.ZIPnaam, DataMap(toestand.ProgramDir), Websitegrenzen, behouden, voortgang);
    if (uitgepakt.afgebroken())
        return {
            {QStringLiteral("Het uitpakken is afgebroken"), QStringLiteral("De map DATA is onveranderd gebleven.")}};
    // A sound archive that DATA cannot take (read-only, full) is no invalid one.
    if (!uitgepakt && uitgepakt.fout().bijSchrijven)
        return {{QStringLiteral("FOUT: het ZIP-bestand kan niet in de map DATA worden uitgepakt"),
                 Zin(uitgepakt.reden()), true}};
    if (!uitgepakt)
        return {{QStringLiteral("FOUT: geen geldig ZIP-bestand"), Zin(uitgepakt.reden()), true}};
    const Melding gezegd = Uitgepaktmelding(toestand, uitgepakt->bestanden);
    const QStringList &overgeslagen = uitgepakt->overgeslagen;
    if (overgeslagen.size() == 1)
        return {{QStringLiteral("De websitebestanden zijn uitgepakt, behalve %1").arg(Ingekort(overgeslagen.front())),
                 Behoudenreden(overgeslagen, slot)}};
    if (overgeslagen.size() > 1) {
        // Every one of them: the director may look for each in the archive.
        constexpr qsizetype MaxGenoemd = 20;
        QStringList namen;
        for (const QString &naam : overgeslagen.mid(0, MaxGenoemd))
            namen.append(Ingekort(naam));
        if (overgeslagen.size() > MaxGenoemd)
            namen.append(QStringLiteral("en nog %1 andere").arg(overgeslagen.size() - MaxGenoemd));
        return {{QStringLiteral("De websitebestanden zijn uitgepakt, behalve %1 bestanden").arg(overgeslagen.size()),
                 namen.join(u'\n') + u'\n' + Behoudenreden(overgeslagen, slot)}};
    }
    return {gezegd};
}

namespace {

// A folder that gives no round to choose: said, where the tournament list alone would leave the director guessing.
Melding Geenrondesmelding(const QString &map, const QStringList &bestanden)
{
    const QString getoond = Padtekst(map);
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

QString Uitpakbegintekst()
{
    return QStringLiteral("Websitebestanden uitpakken...");
}

Stapuitkomst<QList<Toernooikeuze>> KiesWebsitemap(Programmatoestand &toestand, const QString &map)
{
    toestand.WebsiteDir = map;
    if (map.isEmpty())
        return {};

    const Websitescan scan = DoorzoekWebsitebestanden(map);
    Meldingen meldingen;
    if (scan.fout)
        meldingen.append({QStringLiteral("FOUT: geen bruikbare Websitebestanden-map"), Zin(scan.fout->reden), true});
    else if (std::none_of(scan.toernooien.begin(), scan.toernooien.end(),
                          [](const TToernooi &t) { return t.Rmin <= t.Rmax; }))
        meldingen.append(Geenrondesmelding(map, scan.bestanden));
    // A folder chosen by mistake (DATA above the pages) must not cost the
    // choices already made: with a tournament chosen, it changes nothing.
    if (!meldingen.isEmpty() && toestand.Toernooinr > 0 && !toestand.Paginamap.isEmpty()) {
        meldingen.back().toelichting +=
            QStringLiteral("\nHet gekozen toernooi en de ronden blijven; de pagina's worden nog gelezen uit %1.")
                .arg(Padtekst(toestand.Paginamap));
        return {{}, meldingen};
    }
    toestand.Paginamap = map;

    for (int k = 1; k <= scan.bestanden.size(); ++k)
        toestand.Bestandenlijst[k] = scan.bestanden[k - 1];
    // An empty listing leaves the table as it was.
    if (!scan.bestanden.isEmpty()) {
        for (int k = int(scan.bestanden.size()) + 1; k <= MaxNbestanden; ++k)
            toestand.Bestandenlijst[k].clear();
    }
    for (int n = 1; n <= scan.toernooien.size(); ++n) {
        TToernooi &entry = toestand.Toernooienlijst[n];
        const TToernooi &gevonden = scan.toernooien[n - 1];
        entry.Nr = gevonden.Nr;
        entry.Naam = gevonden.Naam;
        entry.Rmin = gevonden.Rmin;
        entry.Rmax = gevonden.Rmax;
    }

    Stapuitkomst<QList<Toernooikeuze>> keuze{{}, meldingen};
    if (scan.toernooienGeldig) {
        toestand.Ntoernooien = int(scan.toernooien.size());
        QList<Toernooikeuze> toernooien;
        for (const TToernooi &t : scan.toernooien)
            toernooien.append({t.Nr, t.Naam});
        keuze.waarde = toernooien;
    }
    return keuze;
}

QString Websitemaptekst(const Programmatoestand &toestand)
{
    // A value beside a button, not a sentence: without the quotes a sentence puts round a path.
    return QDir::toNativeSeparators(toestand.Paginamap);
}

QDebug operator<<(QDebug debug, const Toernooikeuze &keuze)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Toernooikeuze(" << keuze.paginateken << ", " << keuze.naam << ')';
    return debug;
}
