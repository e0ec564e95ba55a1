// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerregellezer.h"

#include "Kolommen.h"

#include <algorithm>

namespace {

// One entry, or ten blanks for a round without a game.
Partijvak LeesPartijvak(QStringView vak, Rapportvorm vorm)
{
    // A blank entry keeps the defaults: Stand::Leeg and opponent 0.
    if (IsLeeg(vak))
        return {};
    if (vorm == Rapportvorm::Fide ? !IsFidepartijvak(vak) : !IsPartijvak(vak))
        return {Partijvak::Stand::Onleesbaar};
    // The entry's form has been checked by now, so toInt cannot fail here. Opponent 0 can only
    // come from FIDE's "0000" entry, because IsPartijvak demands a number above 0; its letter is
    // kept as the result, without a colour.
    const int tegenstander = vak.first(4).trimmed().toInt();
    if (tegenstander == 0)
        return {Partijvak::Stand::Vrij, 0, {}, vak[7]};
    return {Partijvak::Stand::Gespeeld, tegenstander, vak[5], vak[7]};
}

// "12.5" as half points; nothing unless the columns hold points as the writer writes them.
std::optional<int> HalvePunten(QStringView regel)
{
    // This check must come first: it makes sure that the characters read below are digits around a
    // point. The federation plays no part in the points' form, so an empty one will do.
    if (!StaatInVeld(Puntenveld(), regel, {}))
        return std::nullopt;
    const QStringView punten = Kolommen(regel, Puntenkolom, Puntenkolom + Puntenbreedte - 1);
    const int decimaal = punten[3].digitValue();
    // Half points can express .0 and .5 only, so "12.3" gives nothing.
    if (decimaal != 0 && decimaal != 5)
        return std::nullopt;
    // "12.5" gives 12 * 2 + 1 = 25, and " 0.0" gives 0.
    return punten.first(2).trimmed().toInt() * 2 + (decimaal == 5 ? 1 : 0);
}

// Columns 4 to 8 as a number, however aligned, so that a misaligned number
// still ties its line to the cross-table.
int Spelernummer(QStringView regel)
{
    // Takes indexes 3 to 7, one column before the field itself, so a number that moved one place
    // to the left is still found. Text, zero and a negative number all give 0, the sign for no
    // number.
    bool getal = false;
    const int nummer = regel.mid(3, 5).trimmed().toInt(&getal);
    return getal && nummer > 0 ? nummer : 0;
}

// isSpace counts tabs as well as blanks, so a player line behind a tab is still recognised and
// read.
qsizetype Inspringing(const QString &regel)
{
    qsizetype blanks = 0;
    while (blanks < regel.size() && regel[blanks].isSpace())
        ++blanks;
    return blanks;
}

} // namespace

bool IsRapportspelerregel(const QString &regel)
{
    // Nothing is asked of what follows the three digits, so "0012" counts as a player line too and
    // has its faults named by field.
    return QStringView(regel).sliced(Inspringing(regel)).startsWith(u"001");
}

// The field list is laid out once here and used for every line that is read, so one reader serves
// one set of rounds and one form of report.
Spelerregellezer::Spelerregellezer(int rmin, int rondes, const QString &federatie, Rapportvorm vorm)
    : m_rondes(rondes)
    , m_federatie(federatie)
    , m_vorm(vorm)
    , m_velden(Spelervelden(rmin, rondes, vorm))
{ }

int Spelerregellezer::breedte() const
{
    // The last column of the last round's entry: 92 - 1 + 10 * 3 = 121 for three rounds.
    return Partijkolom - 1 + Partijbreedte * m_rondes;
}

// vakken starts at the first entry and must hold ten characters for each round; the padding in
// lees sees to that.
QList<Partijvak> Spelerregellezer::partijen(QStringView vakken) const
{
    QList<Partijvak> gelezen;
    gelezen.reserve(m_rondes);
    for (int k = 0; k < m_rondes; ++k)
        gelezen.append(LeesPartijvak(vakken.sliced(Partijbreedte * k, Partijbreedte), m_vorm));
    return gelezen;
}

Spelerregel Spelerregellezer::lees(const QString &regel, int regelnr) const
{
    Spelerregel speler;
    speler.regel = regelnr;

    // Blanks before "001" are a fault of their own; the fields are read behind them.
    const qsizetype inspringing = Inspringing(regel);
    // Padding to the full width lets every later read take its columns without checking the
    // length. A longer line is not cut, so that eersteFout can name what stands beyond the last
    // field.
    const QString tekst = regel.mid(inspringing).leftJustified(breedte());
    // The length without blanks at the end tells whether the line reaches the points' last column,
    // 84. It is taken after padding, so the blanks added there do not count.
    const int lengte = int(ZonderSlotspaties(tekst).size());
    const bool afgebroken = lengte < Puntenkolom + Puntenbreedte - 1;
    speler.nummer = Spelernummer(tekst);
    speler.naam = tekst.mid(Naamkolom - 1, Naamkolomeinde - Naamkolom + 1).trimmed();
    speler.inspringing = int(inspringing);
    // Columns in the text include the indentation: with two blanks in front, the first entry
    // stands at 94 instead of 92.
    speler.partijkolom = int(inspringing) + Partijkolom;
    // A line that breaks off has been filled up with blanks, which would read as rounds without a
    // game. Marking all its rounds unreadable keeps the two apart.
    speler.partijen = afgebroken ? QList<Partijvak>(m_rondes, {Partijvak::Stand::Onleesbaar})
                                 : partijen(QStringView(tekst).sliced(Partijkolom - 1));
    // One fault per line, in this order. eersteFout runs only on a line without indentation, so
    // the columns it names are also those of the line in the report.
    if (inspringing > 0)
        speler.indelingsfout =
            Rapportfout{regelnr, 1, int(inspringing),
                        QStringLiteral("Regel %1 begint met %2 voor 001; zo wordt de regel niet "
                                       "als spelerregel gelezen.")
                            .arg(regelnr)
                            .arg(Aantal(inspringing, QStringLiteral("spatie"), QStringLiteral("spaties")))};
    else if (afgebroken)
        speler.indelingsfout = Rapportfout{regelnr, 1, lengte,
                                           QStringLiteral("Regel %1 houdt op na kolom %2, maar een spelerregel "
                                                          "loopt door tot en met de punten in kolom %3.")
                                               .arg(regelnr)
                                               .arg(lengte)
                                               .arg(Puntenkolom + Puntenbreedte - 1)};
    else
        speler.indelingsfout = eersteFout(tekst, regelnr);
    // These values are read even when indelingsfout is set for another field. Each one is tested
    // on its own columns, and points or a rank out of place leave halvePunten empty or plaats at
    // 0.
    if (m_vorm == Rapportvorm::Fide && !afgebroken) {
        speler.halvePunten = HalvePunten(tekst);
        speler.metRating = !IsLeeg(Kolommen(tekst, Ratingveld().van, Ratingveld().tot));
        if (StaatInVeld(Plaatsveld(), tekst, {}))
            speler.plaats = Kolommen(tekst, Plaatskolom, Plaatskolom + 3).trimmed().toInt();
    }
    return speler;
}

// Fields and the blanks between them in column order. Only the first fault
// counts: an edit that moves one field usually moves every field after it.
std::optional<Rapportfout> Spelerregellezer::eersteFout(QStringView regel, int regelnr) const
{
    const Spelerveld *vorige = nullptr;
    int vorigeEinde = 0;
    for (const Spelerveld &veld : m_velden) {
        // The columns between two fields are checked before the field itself. The first field has
        // none before it, and for two adjoining entries the range is empty, 102 to 101.
        const std::optional<Tekstplek> plek = vorige ? NietLeeg(regel, vorigeEinde + 1, veld.van - 1) : std::nullopt;
        if (plek) {
            // Digits right behind a right-aligned number: the number has moved right.
            const bool getalSchoofOp =
                (vorige->vorm == Veldvorm::Getal || vorige->vorm == Veldvorm::Jaar
                 || vorige->vorm == Veldvorm::Relatienummer || vorige->vorm == Veldvorm::Spelernummer)
                && IsCijfer(regel[vorigeEinde]);
            // A rating 1850 moved one place to the right leaves " 185" in columns 49 to 52, which
            // passes as right-aligned, and its 0 in column 53. Naming the rating tells more than
            // naming a filled column between two fields.
            if (getalSchoofOp)
                return Veldfout(*vorige, regel, regelnr);
            return Rapportfout{regelnr, plek->kolom, plek->lengte,
                               QStringLiteral("Regel %1: kolom %2 hoort leeg te zijn, tussen %3 (%4) en %5 (%6).")
                                   .arg(regelnr)
                                   .arg(plek->kolom)
                                   .arg(vorige->naam, Kolombereik(vorige->van, vorigeEinde), veld.naam,
                                        Kolombereik(veld.van, veld.tot))};
        }
        if (!StaatInVeld(veld, regel, m_federatie))
            return Veldfout(veld, regel, regelnr);
        vorige = &veld;
        // The end comes from Veldeinde and not from tot: behind a long federation number the
        // blanks start at column 69, and its digits in 65 to 68 are no fault.
        vorigeEinde = Veldeinde(veld, regel);
    }
    // There is always a last field, as Spelervelden gives the fixed ones even for no rounds. With
    // three rounds, anything from column 122 on is a fault.
    const Spelerveld &laatste = m_velden.last();
    if (const std::optional<Tekstplek> plek = NietLeeg(regel, laatste.tot + 1, int(regel.size())))
        return Rapportfout{regelnr, plek->kolom, plek->lengte,
                           QStringLiteral("Regel %1 loopt door na %2: na kolom %3 hoort niets meer te staan.")
                               .arg(regelnr)
                               .arg(laatste.naam)
                               .arg(laatste.tot)};
    return std::nullopt;
}

Rapportfout Spelerregellezer::Veldfout(const Spelerveld &veld, QStringView regel, int regelnr)
{
    // The fault marks the field's own columns, van to tot, also where the cause lies just behind
    // them. For the rating that is column 49 with length 4.
    const QString kolommen = Kolombereik(veld.van, veld.tot);
    QString zin;
    switch (veld.vorm) {
    case Veldvorm::Spelernummer:
    case Veldvorm::Relatienummer:
    case Veldvorm::Getal: zin = QStringLiteral("%1 staat niet rechts uitgelijnd in %2").arg(veld.naam, kolommen); break;
    case Veldvorm::Naam:
        // StaatInVeld refuses a name for two reasons, and the field's first character tells which:
        // a blank there means a late start, anything else a name that runs on.
        zin = regel[veld.van - 1] == u' '
            ? QStringLiteral("de naam begint niet in kolom %1").arg(veld.van)
            : QStringLiteral("de naam loopt door na kolom %1, waar de rating begint").arg(veld.tot);
        break;
    case Veldvorm::Punten: zin = QStringLiteral("de punten staan niet in %1").arg(kolommen); break;
    case Veldvorm::Code:
    case Veldvorm::Federatie:
    case Veldvorm::Jaar: zin = QStringLiteral("%1 staat niet in %2").arg(veld.naam, kolommen); break;
    case Veldvorm::Partij:
    case Veldvorm::Fidepartij: {
        // Both forms of entry share the sentence, with its columns counted from van: for the first
        // round 92 to 95 for the opponent, 97 for the colour and 99 for the result. The last part
        // closes the bracket in either case.
        const bool fide = veld.vorm == Veldvorm::Fidepartij;
        zin = QStringLiteral("%1 staat niet in %2 (tegenstander rechts uitgelijnd in %3 tot en met %4, kleur w of b in "
                             "%5, uitslag %6 in %7")
                  .arg(veld.naam, kolommen)
                  .arg(veld.van)
                  .arg(veld.van + 3)
                  .arg(veld.van + 5)
                  .arg(fide ? QStringLiteral("1, 0, =, +, -, W, D of L") : QStringLiteral("1, 0 of ="))
                  .arg(veld.van + 7)
            + (fide ? QStringLiteral("; zonder partij 0000 en - met H, F, U of Z)") : QStringLiteral(")"));
        break;
    }
    case Veldvorm::Geslacht:
        zin = QStringLiteral("het geslacht staat niet als m of w in kolom %1").arg(veld.van);
        break;
    case Veldvorm::Titel:
        zin = QStringLiteral("de titel staat niet in hoofdletters rechts uitgelijnd in %1").arg(kolommen);
        break;
    }
    return {regelnr, veld.van, veld.tot - veld.van + 1, QStringLiteral("Regel %1: %2.").arg(regelnr).arg(zin)};
}
