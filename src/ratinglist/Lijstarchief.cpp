// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lijstarchief.h"

#include "Fidelijst.h"
#include "Ratinglijst.h"
#include "Ratingsoort.h"
#include "Zipuitpakker.h"
#include "text/Bestandsvervanging.h"
#include "text/Invoerbestand.h"
#include "text/Vervangmap.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The unpacked list at pad checked, and rewritten in Windows-1252 when it was
// UTF-8; it keeps the member's time, the date of the list.
Resultaat<Gecontroleerdelijst> ControleerUitgepakt(const QString &pad)
{
    const auto bestand = OpenInvoerbestand(pad, Lijstgrenzen.maxBytes);
    if (!bestand)
        return bestand.fout();
    const Resultaat<QByteArray> bytes = LeesBegrensd(**bestand, Lijstgrenzen.maxBytes);
    if (!bytes)
        return bytes.fout();
    const Resultaat<Gecontroleerdelijst> lijst = ControleerRatinglijst(*bytes);
    if (!lijst || lijst->ansi == *bytes)
        return lijst;
    const QDateTime lijstdatum = QFileInfo(**bestand).lastModified();
    // Windows replaces no file that is still open, not even by the one who has it open.
    (*bestand)->close();
    if (const Resultaat<void> omgezet = SchrijfLijst(pad, lijst->ansi, lijstdatum); !omgezet)
        return omgezet.fout();
    return lijst;
}

} // namespace

QString RatinglijstArchiefnaam(QChar ratingsoort)
{
    const QString lijst = RatinglijstBestandsnaam(ratingsoort);
    return lijst.isEmpty() || IsFidesoort(ratingsoort) ? QString() : lijst.chopped(4) + QStringLiteral(".zip");
}

Resultaat<Nieuwelijst> NeemLijstarchiefOver(QChar soort, const QString &archief, const QString &lijstenMap,
                                            const QString &werkmap)
{
    const QString lijstnaam = RatinglijstBestandsnaam(soort);
    const QString archiefnaam = RatinglijstArchiefnaam(soort);
    if (lijstnaam.isEmpty())
        return Mislukt(QStringLiteral("er is geen ratinglijst van deze soort"));

    bool gekozen = false; // the first member of that name only
    const auto alleenDeLijst = [&](const QStringList &stappen, bool map) {
        const bool deLijst =
            !gekozen && !map && stappen.size() == 1 && stappen.front().compare(lijstnaam, Qt::CaseInsensitive) == 0;
        gekozen = gekozen || deLijst;
        return deLijst;
    };
    const QString uitgepakt = QDir(werkmap).filePath(u"uitgepakt"_qs);
    const Resultaat<Uitgepakt> lijst = UnzipFile(archief, uitgepakt, Lijstarchiefgrenzen, alleenDeLijst);
    if (!lijst)
        return lijst.fout();
    // Without the list at its top level the lookup would find nobody.
    if (lijst->bestanden.isEmpty()) {
        for (const QString &naam : lijst->overgeslagen) {
            if (naam.section(u'/', -1).compare(lijstnaam, Qt::CaseInsensitive) == 0)
                return Mislukt(
                    QStringLiteral("het ZIP-bestand bevat %1 alleen in een submap (%2)").arg(lijstnaam, naam));
        }
        // FIDE's list, given while a KNSB kind is chosen: say which list it is.
        if (lijst->overgeslagen.contains(Fidelijstbestand.toString(), Qt::CaseInsensitive))
            return Mislukt(QStringLiteral("het ZIP-bestand is de lijst van de FIDE, niet %1; kies in stap 1 een "
                                          "FIDE-soort om haar te gebruiken")
                               .arg(lijstnaam));
        return Mislukt(QStringLiteral("het ZIP-bestand bevat geen %1").arg(lijstnaam));
    }

    const QString uitgepaktelijst = QDir(uitgepakt).filePath(lijst->bestanden.front());
    const Resultaat<Gecontroleerdelijst> inhoud = ControleerUitgepakt(uitgepaktelijst);
    if (!inhoud)
        return inhoud.fout();
    const QDir lijsten(lijstenMap);
    if (const Resultaat<void> vervangen = VervangAlle(
            {
                {archief, lijsten.filePath(archiefnaam), QDir(werkmap).filePath(u"oud-"_qs + archiefnaam)},
                {uitgepaktelijst, lijsten.filePath(lijstnaam), QDir(werkmap).filePath(u"oud-"_qs + lijstnaam)},
            },
            JournaalIn(werkmap));
        !vervangen)
        return vervangen.fout();
    return Nieuwelijst{lijstnaam, inhoud->opmerking};
}
