// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Uitslagenlezer.h"

#include "Bestandzoeker.h"
#include "Normalisatie.h"
#include "state/Grenzen.h"
#include "text/AnsiTekst.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"
#include "text/Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The page is not parsed as HTML: texts are cut out of each line at these markers.
const Markering Datummarker(QStringLiteral("gespeeld op "));
const QString Datumeinde = QStringLiteral("</b>");
const Markering Kopmarker(QStringLiteral("Witspeler"));
const Markering Eindmarker(QStringLiteral("Niet gespeeld"));
const Markering Overslamarker(QStringLiteral("extern"), u'x'); // a game line seldom holds an x
const QString Linkmarker = QStringLiteral("htm\">"); // end of a link's opening tag
const QString Linkeinde = QStringLiteral("</a>");
const QString Uitslagmarker = QStringLiteral("center\">"); // end of a centred cell's tag

// Text before the first occurrence of einde in regel; empty when einde is absent.
QString TekstTot(const QString &regel, const QString &einde)
{
    return Kopie(regel, 1, Positie(einde, regel) - 1);
}

// The link text after the first link marker at or after van, up to the first
// link end after it; van moves past the marker, so the next call finds the
// next link. A line without a further link gives no name: a player is read
// from his own link, never from another's.
QStringView VolgendeLinktekst(QStringView regel, qsizetype &van)
{
    const qsizetype marker = regel.indexOf(Linkmarker, van);
    if (marker < 0)
        return {};
    van = marker + Linkmarker.size();
    const QStringView rest = regel.sliced(van);
    const qsizetype einde = rest.indexOf(Linkeinde);
    return einde < 0 ? QStringView() : rest.first(einde);
}

// The texts of a row as its line writes them: views into the line, valid while the line is.
struct Partijteksten
{
    QStringView wit;
    QStringView zwart; // empty on a row with one player, such as a bye
    QStringView uitslag;
};

// The row on one line after the header line, names as the page writes them:
// the first link is white, the second black. Nothing when the row has no
// player or no result.
std::optional<Partijteksten> RuwePartij(QStringView regel)
{
    // The white link's end stays in place, so the next marker found is the black link's.
    qsizetype van = 0;
    const QStringView wit = VolgendeLinktekst(regel, van);
    const QStringView zwart = VolgendeLinktekst(regel, van);
    const qsizetype marker = regel.indexOf(Uitslagmarker, van);
    const QStringView uitslag = marker < 0 ? QStringView() : regel.sliced(marker + Uitslagmarker.size()).left(3);
    if ((wit.isEmpty() && zwart.isEmpty()) || uitslag.isEmpty())
        return std::nullopt;
    return Partijteksten{wit, zwart, uitslag};
}

// A name as the report keeps it; a row's missing player stays empty.
Resultaat<QString> Spelersnaam(QStringView naam)
{
    return naam.isEmpty() ? Resultaat<QString>(QString()) : NaamGenormaliseerd(naam);
}

} // namespace

QString Uitslagenbestandsnaam(QChar toernooi, int ronde)
{
    return u'C' + QString(toernooi) + u'R' + QString::number(ronde) + QStringLiteral("Uitslagen.htm");
}

Rondelezing LeesUitslagenbestand(const QString &websiteDir, QChar Tnr, int Rnr)
{
    const QString naam = Uitslagenbestandsnaam(Tnr, Rnr);
    const QString pad = PadZonderHoofdletterverschil(QDir(websiteDir), naam);
    if (!QFileInfo::exists(pad))
        return {
            {}, Mislukt(QStringLiteral("de pagina %1 ontbreekt in de map %2").arg(naam, Padtekst(websiteDir))), false};
    auto pagina = OpenInvoerbestand(pad, Paginagrenzen.maxBytes);
    if (!pagina)
        return {{}, pagina.fout(), false};
    Rondelezing lezing = LeesUitslagen(**pagina);
    if (lezing.fout)
        lezing.fout->reden = QStringLiteral("de pagina %1: %2").arg(naam, lezing.fout->reden);
    return lezing;
}

Rondelezing LeesUitslagen(QIODevice &pagina)
{
    AnsiRegellezer lezer(pagina, Paginagrenzen);
    Rondelezing lezing;
    QString regel;

    while (!lezer.eof() && !Datummarker.zitIn(regel))
        regel = lezer.leesRegel();
    lezing.datumregel = Datummarker.zitIn(regel);
    // Without the marker in exact case this still cuts 11 characters: the page
    // then holds the date from the 12th character on.
    Verwijder(regel, 1, Positie(Datummarker.tekst(), regel) + 11);
    // Every game of the round carries the page's one date.
    const QString datum = DatumGenormaliseerd(TekstTot(regel, Datumeinde));

    while (!lezer.eof() && !Kopmarker.zitIn(regel))
        regel = lezer.leesRegel();

    // The games: every line up to the one that marks the end, read in place.
    bool einde = Eindmarker.zitIn(regel);
    while (!einde && !lezer.eof()) {
        const QStringView spelregel = lezer.volgendeRegel();
        einde = Eindmarker.zitIn(spelregel);
        if (einde || Overslamarker.zitIn(spelregel))
            continue;
        const std::optional<Partijteksten> partij = RuwePartij(spelregel);
        if (!partij)
            continue;
        if (lezing.partijen.size() == MaxNuitslagenPerRonde) {
            lezing.fout = Mislukt(QStringLiteral("de pagina heeft meer dan %1 partijen").arg(MaxNuitslagenPerRonde));
            return lezing;
        }
        Resultaat<QString> wit = Spelersnaam(partij->wit);
        Resultaat<QString> zwart = wit ? Spelersnaam(partij->zwart) : wit;
        if (!zwart) {
            lezing.fout = zwart.fout();
            return lezing;
        }
        lezing.partijen.append({datum, std::move(*wit), std::move(*zwart), partij->uitslag.toString()});
    }
    lezing.fout = lezer.fout();
    return lezing;
}
