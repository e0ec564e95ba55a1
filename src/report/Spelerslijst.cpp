#include "Spelerslijst.h"

#include "state/Bereikfout.h"
#include "state/Programmatoestand.h"
#include "state/Tekst.h"

#include <QHash>

namespace {

const QString LegeScore(10, u' ');
constexpr int Datumbreedte = 8;
constexpr int Rondekolom = 89; // the first round's date follows two blanks after column 89

// Number of the player named naam, numbering a new player when the name is new.
// The index only speeds up the search; the numbers are those of first appearance.
int Spelernummer(Programmatoestand &toestand, QHash<QString, int> &nummers, int &Nsp, const QString &naam)
{
    if (const auto bekend = nummers.constFind(naam); bekend != nummers.cend())
        return *bekend;
    if (Nsp == MaxNspelers)
        throw Bereikfout(QStringLiteral("Meer dan %1 spelers in de gekozen ronden: geen rapportage gemaakt")
                             .arg(MaxNspelers));
    ++Nsp;
    TSpeler &nieuw = toestand.Spelerslijst[Nsp];
    nieuw.Naam = naam;
    nieuw.ID = QString(7, u' ');
    nieuw.Rating = QString(4, u' ');
    nieuw.GebJaar = QString(4, u' ');
    nummers.insert(naam, Nsp);
    return Nsp;
}

// The entries of white and black for one result; unknown results give no entry.
bool Uitslagtekens(const QString &uitslag, QChar &wit, QChar &zwart)
{
    if (uitslag == u"1-0") {
        wit = u'1';
        zwart = u'0';
    } else if (uitslag == u"0-1") {
        wit = u'0';
        zwart = u'1';
    } else if (uitslag == u"rem") {
        wit = zwart = u'=';
    } else {
        return false;
    }
    return true;
}

QString Score(int tegenstander, QChar kleur, QChar uitslag)
{
    return IntToStrN(tegenstander, 4) + u' ' + kleur + u' ' + uitslag + QStringLiteral("  ");
}

} // namespace

void VulSpelerslijst(Programmatoestand &toestand, int &Nsp)
{
    const int rmin = toestand.Toernooi.Rmin;
    const int rmax = toestand.Toernooi.Rmax;
    Uitslagentabel &uitslagen = toestand.Uitslagenlijst;

    // A round without games keeps its ten columns, so later dates stay in place.
    QString regel132 = QStringLiteral("132").leftJustified(Rondekolom, u' ');
    for (int r = rmin; r <= rmax; ++r) {
        const QString &datum = uitslagen(r, VlakDatum, 1);
        regel132 += QStringLiteral("  ") + (datum.isEmpty() ? QString(Datumbreedte, u' ') : datum);
    }
    toestand.Regel132 = regel132;

    for (int nr = 1; nr <= MaxNspelers; ++nr)
        for (int r = rmin; r <= rmax; ++r)
            toestand.Spelerslijst[nr].Scores[r] = LegeScore;

    Nsp = 0;
    QHash<QString, int> nummers;
    for (int r = rmin; r <= rmax; ++r) {
        for (int k = 1; k <= MaxNuitslagenPerRonde; ++k) {
            if (uitslagen(r, VlakDatum, k).isEmpty())
                break; // the stored games of a round have no gaps
            const QString &wit = uitslagen(r, VlakWit, k);
            const QString &zwart = uitslagen(r, VlakZwart, k);
            const QString &uitslag = uitslagen(r, VlakUitslag, k);
            if (wit.isEmpty() || zwart.isEmpty() || uitslag.isEmpty())
                continue;

            const int lotW = Spelernummer(toestand, nummers, Nsp, wit);
            const int lotZ = Spelernummer(toestand, nummers, Nsp, zwart);
            QChar uitslagWit, uitslagZwart;
            const bool bekend = Uitslagtekens(uitslag, uitslagWit, uitslagZwart);
            toestand.Spelerslijst[lotW].Scores[r] = bekend ? Score(lotZ, u'w', uitslagWit) : LegeScore;
            toestand.Spelerslijst[lotZ].Scores[r] = bekend ? Score(lotW, u'b', uitslagZwart) : LegeScore;
        }
    }
    toestand.Toernooi.Nspelers = Nsp;
}
