// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kruistabelcontrole.h"

#include "Puntentelling.h"

#include <QHash>

namespace {

// Columns count from 1 and move with the line's indentation: with an inspringing of 0 the number
// field is columns 5 to 8.
constexpr int Nummerkolom = 5;
constexpr int Nummerbreedte = 4;
constexpr int Partijbreedte = 10;

QString Kleur(QChar kleur)
{
    return kleur == u'w' ? QStringLiteral("wit") : QStringLiteral("zwart");
}

// A forfeit (+ -) is named as such; a game of less than a move (W D L) as the game it counts as.
QString Reglementair(QChar uitslag)
{
    return uitslag == u'+' || uitslag == u'-' ? QStringLiteral(" reglementair") : QString();
}

// "wint van speler 3", "speelt remise tegen speler 3"
QString Uitslag(QChar uitslag, int tegenstander)
{
    switch (Halvepunten(uitslag)) {
    case 2: return QStringLiteral("wint%1 van speler %2").arg(Reglementair(uitslag)).arg(tegenstander);
    case 0: return QStringLiteral("verliest%1 van speler %2").arg(Reglementair(uitslag)).arg(tegenstander);
    default: return QStringLiteral("speelt remise tegen speler %1").arg(tegenstander);
    }
}

// What the other side says, after "maar speler 3 ": "wint ook van speler 1", "speelt remise".
QString Tegenuitslag(QChar uitslag, QChar eigen, int speler)
{
    // The "ook" appears only when both sides claim the same worth: two 1 signs give "wint ook van
    // speler 1", while 1 against - gives just "verliest reglementair". A draw leaves it out.
    const QString ook =
        Halvepunten(uitslag) == Halvepunten(eigen) ? QStringLiteral(" ook van speler %1").arg(speler) : QString();
    switch (Halvepunten(uitslag)) {
    case 2: return QStringLiteral("wint") + Reglementair(uitslag) + ook;
    case 0: return QStringLiteral("verliest") + Reglementair(uitslag) + ook;
    default: return QStringLiteral("speelt remise");
    }
}

// The other side's sign of the same game: 1 and 0, + and -, W and L, = and D with themselves.
bool PassendeUitslag(QChar een, QChar ander)
{
    // Partners stand at an even index and the odd one after it, so plaats ^ 1 flips between them:
    // + is at 2, and 2 ^ 1 = 3 gives -. The doubled = and D make those signs their own partners. A
    // sign that is not in the row gives -1 and matches nothing, so the index is tested first.
    static constexpr QStringView tekens = u"10+-WL==DD";
    const qsizetype plaats = tekens.indexOf(een);
    return plaats >= 0 && tekens[plaats ^ 1] == ander;
}

// Works in two passes: the first gives each player number to the first line that carries it, the
// second looks up the opponent of each game and compares the two entries of that round. One object
// serves one call of controleer: the index and the faults are not cleared, so a second run would
// see every numbered line as a duplicate.
class Kruistabelcontrole
{
public:
    Kruistabelcontrole(const QList<Spelerregel> &spelers, int rmin)
        : m_spelers(spelers)
        , m_rmin(rmin)
    { }

    QList<Rapportfout> controleer()
    {
        for (const Spelerregel &speler : m_spelers) {
            if (speler.nummer == 0)
                continue;
            // The first line keeps the number, so a third line with it also refers back to the
            // first.
            if (const Spelerregel *eerder = m_perNummer.value(speler.nummer)) {
                m_fouten.append({speler.regel, speler.inspringing + Nummerkolom, Nummerbreedte,
                                 QStringLiteral("Regel %1: speler %2 staat ook al op regel %3.")
                                     .arg(speler.regel)
                                     .arg(speler.nummer)
                                     .arg(eerder->regel)});
                continue;
            }
            m_perNummer.insert(speler.nummer, &speler);
        }
        for (const Spelerregel &speler : m_spelers) {
            // Compares addresses, so that only the line that owns the number is checked. The
            // opponents' entries are matched by number, and a duplicate's games would set off
            // further faults that follow from the double number alone.
            if (speler.nummer > 0 && m_perNummer.value(speler.nummer) == &speler)
                for (qsizetype k = 0; k < speler.partijen.size(); ++k)
                    controleerPartij(speler, k);
        }
        return m_fouten;
    }

private:
    void controleerPartij(const Spelerregel &speler, qsizetype k)
    {
        const Partijvak &vak = speler.partijen[k];
        if (vak.stand != Partijvak::Stand::Gespeeld)
            return;
        // A number above the count names no player, even where a line carries it.
        const Spelerregel *tegenstander =
            vak.tegenstander <= m_spelers.size() ? m_perNummer.value(vak.tegenstander) : nullptr;
        // k counts from 0 within the chosen rounds: with m_rmin 3, k = 2 is round 5, and its entry
        // starts 20 columns after the first.
        const int ronde = m_rmin + int(k);
        const auto meld = [&](const QString &zin) {
            const QString wie = speler.naam.isEmpty()
                ? QStringLiteral("Speler %1").arg(speler.nummer)
                : QStringLiteral("Speler %1 (%2)").arg(QString::number(speler.nummer), speler.naam);
            // One arg call fills all three places at once. With chained calls, a "%2" inside a
            // player's name would be taken for a place marker.
            m_fouten.append({speler.regel, speler.partijkolom + Partijbreedte * int(k), Partijbreedte,
                             QStringLiteral("%1, ronde %2: %3.").arg(wie, QString::number(ronde), zin)});
        };
        const int nr = vak.tegenstander;
        // Tested before the other entry is fetched: it would be this same entry, and its equal
        // colour would be named as a fault as well.
        if (tegenstander == &speler)
            return meld(QStringLiteral("speelt tegen zichzelf"));
        if (!tegenstander)
            return meld(QStringLiteral("speelt tegen speler %1, maar het rapport heeft geen speler %1").arg(nr));

        // The opponent's list is indexed with this line's k, so every line must hold an entry for
        // every round, blank ones included.
        const Partijvak &terug = tegenstander->partijen[k];
        switch (terug.stand) {
        case Partijvak::Stand::Onleesbaar: return; // its line has a fault of its own
        case Partijvak::Stand::Leeg:
        case Partijvak::Stand::Vrij:
            return meld(QStringLiteral("speelt tegen speler %1, maar speler %1 heeft in ronde %2 geen partij")
                            .arg(nr)
                            .arg(ronde));
        case Partijvak::Stand::Gespeeld: break;
        }
        // This fault and the ones above come before the test on line order. The opponent's entry
        // does not name this game, so passing over the later line here would lose the fault
        // altogether.
        if (terug.tegenstander != speler.nummer)
            return meld(QStringLiteral("speelt tegen speler %1, maar speler %1 speelt in ronde %2 tegen speler %3")
                            .arg(nr)
                            .arg(ronde)
                            .arg(terug.tegenstander));
        if (tegenstander->regel < speler.regel)
            return; // named at the other line, which comes first
        if (terug.kleur == vak.kleur)
            meld(QStringLiteral("speelt met %1 tegen speler %2, maar speler %2 speelt ook met %1")
                     .arg(Kleur(vak.kleur))
                     .arg(nr));
        // Not an alternative to the colour test: a game with both wrong gets two faults.
        if (!PassendeUitslag(vak.uitslag, terug.uitslag))
            meld(QStringLiteral("%1, maar speler %2 %3")
                     .arg(Uitslag(vak.uitslag, nr))
                     .arg(nr)
                     .arg(Tegenuitslag(terug.uitslag, vak.uitslag, speler.nummer)));
    }

    // A reference to the caller's list, with m_perNummer pointing at its elements. The list must
    // outlive this object and stay unchanged while it works.
    const QList<Spelerregel> &m_spelers;
    int m_rmin;
    QHash<int, const Spelerregel *> m_perNummer;
    QList<Rapportfout> m_fouten;
};

} // namespace

QList<Rapportfout> ControleerKruistabel(const QList<Spelerregel> &spelers, int rmin)
{
    return Kruistabelcontrole(spelers, rmin).controleer();
}
