// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lijstimport.h"

#include "Lijstarchief.h"
#include "Ratinglijst.h"
#include "text/AnsiTekst.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"
#include "text/Tijdelijkenamen.h"
#include "text/Vervangmap.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace {

// Bytes no Windows-1252 text holds: NUL, and the five the code page leaves undefined.
bool IsAnsiTekst(const QByteArray &bytes)
{
    for (const char teken : bytes) {
        const auto b = static_cast<unsigned char>(teken);
        if (b == 0x00 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

bool IsGetal(const QString &veld)
{
    bool getal = false;
    veld.toLongLong(&getal);
    return getal;
}

// Whether the text looks like a rating list; why not otherwise.
Resultaat<void> LijktRatinglijst(const QByteArray &bytes)
{
    if (!IsAnsiTekst(bytes))
        return Mislukt(QStringLiteral("het bestand is geen tekstbestand"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AnsiRegellezer lezer(buffer, Lijstgrenzen);
    qsizetype regels = 0;
    qsizetype spelerregels = 0;
    while (!lezer.Eof()) {
        const QString regel = lezer.LeesRegel();
        if (regel.trimmed().isEmpty())
            continue;
        ++regels;
        if (regel.count(u';') >= 6 && IsGetal(RatingregelVelden(regel)[0]))
            ++spelerregels;
    }
    if (lezer.Mislukt())
        return Mislukt(lezer.Reden());
    if (spelerregels * 2 <= regels)
        return Mislukt(QStringLiteral("het bestand lijkt geen ratinglijst: van de %1 regels hebben er %2 minstens "
                                      "zeven velden met een relatienummer vooraan")
                           .arg(regels)
                           .arg(spelerregels));
    return {};
}

Resultaat<QString> NeemCsvOver(QChar soort, QFile &bron, const QString &lijstenMap)
{
    const QByteArray bytes = bron.readAll();
    if (const Resultaat<void> lijst = LijktRatinglijst(bytes); !lijst)
        return lijst.fout();
    const QString naam = RatinglijstBestandsnaam(soort);
    AtomischBestand doel(QDir(lijstenMap).filePath(naam));
    // The list's date is the date of the file the director has, not of the copy.
    if (!doel.open() || !doel.schrijf(bytes) || !doel.zetWijzigingstijd(QFileInfo(bron).lastModified())
        || !doel.voltooi())
        return Mislukt(doel.melding());
    return naam;
}

} // namespace

Resultaat<QString> NeemLijstOver(QChar soort, const QString &pad, const QString &lijstenMap)
{
    if (RatinglijstBestandsnaam(soort).isEmpty())
        return Mislukt(QStringLiteral("er is geen ratinglijst van deze soort"));
    const auto bron = OpenInvoerbestand(pad, Lijstgrenzen.maxBytes);
    if (!bron)
        return bron.fout();
    if ((*bron)->peek(2) != "PK")
        return NeemCsvOver(soort, **bron, lijstenMap);

    // A copy of its own inside LIJSTEN: the archive the director chose stays
    // where it is, and the final moves are renames on one file system.
    const Vervangmap werkmap(QDir(lijstenMap).filePath(Tijdelijksjabloon(Importmapvoorvoegsel)));
    if (!werkmap.isValid())
        return Mislukt(QStringLiteral("kan geen tijdelijke map maken in %1").arg(Padtekst(lijstenMap)));
    const QString kopie = werkmap.filePath(RatinglijstArchiefnaam(soort));
    if (!QFile::copy(pad, kopie))
        return Mislukt(QStringLiteral("kan %1 niet kopiëren naar de map LIJSTEN").arg(Padtekst(pad)));
    if (const Resultaat<void> over = NeemLijstarchiefOver(soort, kopie, lijstenMap, werkmap.path()); !over)
        return over.fout();
    return RatinglijstBestandsnaam(soort);
}
