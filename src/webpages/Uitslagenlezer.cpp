#include "Uitslagenlezer.h"

#include "Bestandzoeker.h"
#include "Normalisatie.h"
#include "state/AnsiTekst.h"
#include "state/Bereikfout.h"
#include "state/Programmatoestand.h"
#include "state/Tekst.h"

#include <QDir>
#include <QFile>

namespace {

// The page is not parsed as HTML: texts are cut out of each line at these markers.
const Markering Datummarker(QStringLiteral("gespeeld op "));
const QString Datumeinde = QStringLiteral("</b>");
const Markering Kopmarker(QStringLiteral("Witspeler"));
const Markering Eindmarker(QStringLiteral("Niet gespeeld"));
const Markering Overslamarker(QStringLiteral("extern"));
const QString Linkmarker = QStringLiteral("htm\">");   // end of a link's opening tag
const QString Linkeinde = QStringLiteral("</a>");
const QString Uitslagmarker = QStringLiteral("center\">"); // end of a centred cell's tag

// Text before the first occurrence of einde in regel; empty when einde is absent.
QString TekstTot(const QString &regel, const QString &einde)
{
    return Kopie(regel, 1, Positie(einde, regel) - 1);
}

// Removes everything up to and including the first link marker, if there is one,
// and returns the link text up to the first link end after that.
QString VolgendeLinktekst(QString &regel)
{
    const int p = Positie(Linkmarker, regel);
    if (p > 0)
        Verwijder(regel, 1, p + 4);
    return TekstTot(regel, Linkeinde);
}

QString LeesRegel(AnsiRegellezer &lezer)
{
    QString regel = lezer.LeesRegel();
    if (lezer.Leesfout())
        throw std::runtime_error("leesfout");
    return regel;
}

} // namespace

QString Uitslagenbestandsnaam(QChar toernooi, int ronde)
{
    return u'C' + QString(toernooi) + u'R' + QString::number(ronde) + QStringLiteral("Uitslagen.htm");
}

void LeegRonde(Programmatoestand &toestand, int Rnr)
{
    ControleerIndex("Uitslagenlijst (ronde)", Rnr, 1, MaxNronden);
    for (int vlak = 0; vlak <= 3; ++vlak)
        for (int spel = 1; spel <= MaxNuitslagenPerRonde; ++spel)
            toestand.Uitslagenlijst(Rnr, vlak, spel).clear();
}

bool LeesUitslagenbestand(Programmatoestand &toestand, QChar Tnr, int Rnr)
{
    try {
        LeegRonde(toestand, Rnr);
        QFile pagina(PadZonderHoofdletterverschil(QDir::current(), Uitslagenbestandsnaam(Tnr, Rnr)));
        if (!pagina.open(QIODevice::ReadOnly))
            return false;
        return LeesUitslagen(pagina, toestand, Rnr);
    } catch (const std::exception &) {
        return false;
    }
}

bool LeesUitslagen(QIODevice &pagina, Programmatoestand &toestand, int Rnr)
{
    try {
        AnsiRegellezer lezer(pagina);
        QString regel;
        int nUitslagen = 0;

        while (!lezer.Eof() && !Datummarker.zitIn(regel))
            regel = LeesRegel(lezer);
        // Without the marker in exact case this still cuts 11 characters: the page
        // then holds the date from the 12th character on.
        Verwijder(regel, 1, Positie(Datummarker.tekst(), regel) + 11);
        // Every game of the round carries the page's one date.
        const QString datum = DatumGenormaliseerd(TekstTot(regel, Datumeinde));

        while (!lezer.Eof() && !Kopmarker.zitIn(regel))
            regel = LeesRegel(lezer);

        while (!lezer.Eof() && !Eindmarker.zitIn(regel)) {
            regel = LeesRegel(lezer);
            if (Eindmarker.zitIn(regel) || Overslamarker.zitIn(regel))
                continue;
            // The white link's end stays in place, so the next marker found is the black link's.
            const QString wit = VolgendeLinktekst(regel);
            const QString zwart = VolgendeLinktekst(regel);
            const int p = Positie(Uitslagmarker, regel);
            const QString uitslag = p > 0 ? Kopie(regel, p + 8, 3) : QString();
            if (wit.isEmpty() || zwart.isEmpty() || uitslag.isEmpty())
                continue;

            ++nUitslagen;
            toestand.Uitslagenlijst(Rnr, VlakDatum, nUitslagen) = datum;
            toestand.Uitslagenlijst(Rnr, VlakWit, nUitslagen) = NaamGenormaliseerd(wit);
            toestand.Uitslagenlijst(Rnr, VlakZwart, nUitslagen) = NaamGenormaliseerd(zwart);
            toestand.Uitslagenlijst(Rnr, VlakUitslag, nUitslagen) = uitslag;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
