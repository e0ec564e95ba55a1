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
constexpr int Datumbreedte = 8;
constexpr int Rondekolom = 89; // the first round's date follows two blanks after column 89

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
    Nummering(QList<TSpeler> &spelers, int rmin, int rmax)
        : m_spelers(spelers)
        , m_rmin(rmin)
        , m_rmax(rmax)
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
            nieuw.Scores[r] = LegeScore;
        m_spelers.append(nieuw);
        m_nummers.insert(naam, int(m_spelers.size()));
        return int(m_spelers.size());
    }

private:
    QList<TSpeler> &m_spelers;
    int m_rmin;
    int m_rmax;
    QHash<QString, int> m_nummers;
};

} // namespace

Resultaat<Kruistabel> VulSpelerslijst(const Rondepartijen &rondes, int rmin, int rmax)
{
    Kruistabel tabel;
    tabel.regel132 = Regel132(rondes, rmin, rmax);
    Nummering nummering(tabel.spelers, rmin, rmax);
    for (int r = rmin; r <= rmax; ++r) {
        for (const Partij &partij : rondes[r]) {
            const QString &wit = partij.wit;
            const QString &zwart = partij.zwart;
            const QString &uitslag = partij.uitslag;
            if (wit.isEmpty() || zwart.isEmpty() || uitslag.isEmpty())
                continue;

            const int lotW = nummering.nummer(wit);
            const int lotZ = lotW > 0 ? nummering.nummer(zwart) : 0;
            if (lotZ == 0)
                return Mislukt(QStringLiteral("de gekozen ronden hebben meer dan %1 spelers, en een rapport heeft er "
                                              "plaats voor %1")
                                   .arg(MaxNspelers));
            QChar uitslagWit, uitslagZwart;
            const bool bekend = Uitslagtekens(uitslag, uitslagWit, uitslagZwart);
            tabel.spelers[lotW - 1].Scores[r] = bekend ? Score(lotZ, u'w', uitslagWit) : LegeScore;
            tabel.spelers[lotZ - 1].Scores[r] = bekend ? Score(lotW, u'b', uitslagZwart) : LegeScore;
        }
    }
    return tabel;
}
