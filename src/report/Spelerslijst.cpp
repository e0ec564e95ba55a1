// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerslijst.h"

#include "state/Grenzen.h"
#include "text/Tekst.h"

#include <QHash>
#include <QStringBuilder>
#include <QStringList>

namespace {

const QString LegeScore(10, u' ');
const QString NietGespeeld = QStringLiteral("0000 - Z  ");
constexpr int Datumbreedte = 8;
constexpr int Rondekolom = 89; // the first round's date follows two blanks after column 89

// A bye's entry for the point its player had: the page gives a pairing's bye
// as a game won, lost or drawn against nobody.
QString Vrijescore(QChar uitslag)
{
    const QChar soort = uitslag == u'1' ? u'U' : uitslag == u'=' ? u'H' : u'Z';
    return QStringLiteral("0000 - ") % soort % u"  ";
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

// Every player number as an entry writes it, four wide, made once.
const QString &Nummertekst(int nummer)
{
    static const QStringList teksten = [] {
        QStringList nummers;
        for (int nr = 0; nr <= MaxNspelers; ++nr)
            nummers.append(IntToStrN(nr, 4));
        return nummers;
    }();
    return teksten.at(nummer);
}

// One entry in one allocation: a report of fifty rounds makes ten thousand.
QString Score(int tegenstander, QChar kleur, QChar uitslag)
{
    return Nummertekst(tegenstander) % u' ' % kleur % u' ' % uitslag % u"  ";
}

QString Regel132(const Rondepartijen &rondes, int rmin, int rmax)
{
    // A round without games keeps its ten columns, so later dates stay in place.
    QString regel = QStringLiteral("132").leftJustified(Rondekolom, u' ');
    for (int r = rmin; r <= rmax; ++r) {
        const QString datum = rondes[r].isEmpty() ? QString() : rondes[r].front().datum;
        regel += QStringLiteral("  ") + (datum.isEmpty() ? QString(Datumbreedte, u' ') : datum);
    }
    return regel;
}

// Numbers the players in order of first appearance; the index only speeds up the search.
class Nummering
{
public:
    Nummering(QList<TSpeler> &spelers, int rmin, int rmax, const QString &leeg)
        : m_spelers(spelers)
        , m_rmin(rmin)
        , m_rmax(rmax)
        , m_leeg(leeg)
    { }

    // The number of the player named naam, numbering a new one; 0 when the report is full.
    int nummer(const QString &naam)
    {
        if (const auto bekend = m_nummers.constFind(naam); bekend != m_nummers.cend())
            return *bekend;
        if (m_spelers.size() == MaxNspelers)
            return 0;
        TSpeler nieuw;
        nieuw.Naam = naam;
        nieuw.ID = QString(7, u' ');
        nieuw.Rating = QString(4, u' ');
        nieuw.GebJaar = QString(4, u' ');
        for (int r = m_rmin; r <= m_rmax; ++r)
            nieuw.Scores[r] = m_leeg;
        m_spelers.append(nieuw);
        m_nummers.insert(naam, int(m_spelers.size()));
        return int(m_spelers.size());
    }

private:
    QList<TSpeler> &m_spelers;
    int m_rmin;
    int m_rmax;
    QString m_leeg; // a round without a game
    QHash<QString, int> m_nummers;
};

} // namespace

Resultaat<Rapportinhoud> VulSpelerslijst(const Rondepartijen &rondes, int rmin, int rmax, Rapportvorm vorm)
{
    const bool fide = vorm == Rapportvorm::Fide;
    const QString &leeg = fide ? NietGespeeld : LegeScore;
    const auto vol = [] {
        return Mislukt(
            QStringLiteral("de gekozen ronden hebben meer dan %1 spelers, en een rapport heeft er plaats voor %1")
                .arg(MaxNspelers));
    };
    Rapportinhoud rapport;
    rapport.Vorm = vorm;
    rapport.Toernooi.Rmin = rmin;
    rapport.Toernooi.Rmax = rmax;
    rapport.Regel132 = Regel132(rondes, rmin, rmax);
    QList<TSpeler> &spelers = rapport.Spelers;
    Nummering nummering(spelers, rmin, rmax, leeg);
    for (int r = rmin; r <= rmax; ++r) {
        for (const Partij &partij : rondes[r]) {
            const QString &wit = partij.wit;
            const QString &zwart = partij.zwart;
            const QString &uitslag = partij.uitslag;
            if (uitslag.isEmpty() || (wit.isEmpty() && zwart.isEmpty()))
                continue;
            QChar uitslagWit, uitslagZwart;
            const bool bekend = Uitslagtekens(uitslag, uitslagWit, uitslagZwart);
            if (wit.isEmpty() || zwart.isEmpty()) {
                if (!fide)
                    continue;
                const int lot = nummering.nummer(wit.isEmpty() ? zwart : wit);
                if (lot == 0)
                    return vol();
                spelers[lot - 1].Scores[r] =
                    bekend ? Vrijescore(wit.isEmpty() ? uitslagZwart : uitslagWit) : NietGespeeld;
                continue;
            }

            const int lotW = nummering.nummer(wit);
            const int lotZ = lotW > 0 ? nummering.nummer(zwart) : 0;
            if (lotZ == 0)
                return vol();
            const bool gespeeld = bekend && !(fide && lotW == lotZ);
            spelers[lotW - 1].Scores[r] = gespeeld ? Score(lotZ, u'w', uitslagWit) : leeg;
            spelers[lotZ - 1].Scores[r] = gespeeld ? Score(lotW, u'b', uitslagZwart) : leeg;
        }
    }
    rapport.Toernooi.Nspelers = int(spelers.size());
    return rapport;
}
