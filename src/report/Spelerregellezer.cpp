// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerregellezer.h"

#include "Kolommen.h"

#include <algorithm>

namespace {

constexpr int Naamkolom = 15;
constexpr int Naameinde = 48; // the writer fills the name with blanks up to here
constexpr int Puntenkolom = 81;
constexpr int Puntenbreedte = 4;
constexpr int Partijkolom = 92;
constexpr int Partijbreedte = 10;
constexpr int Nummerkolom = 58;
constexpr int Nummerveldeinde = 68; // where a federation number of more than seven digits may run to

// One entry: opponent right-aligned in four columns, blank, colour, blank,
// result, two blanks; or ten blanks for a round without a game.
Partijvak LeesPartijvak(QStringView vak)
{
    if (IsLeeg(vak))
        return {};
    const QStringView tegenstander = vak.first(4);
    const int nummer = IsRechtsUitgelijnd(tegenstander) ? tegenstander.trimmed().toInt() : 0;
    const bool klopt = nummer > 0 && vak[4] == u' ' && (vak[5] == u'w' || vak[5] == u'b') && vak[6] == u' '
        && (vak[7] == u'1' || vak[7] == u'0' || vak[7] == u'=') && IsLeeg(vak.sliced(8));
    if (!klopt)
        return {Partijvak::Stand::Onleesbaar};
    return {Partijvak::Stand::Gespeeld, nummer, vak[5], vak[7]};
}

// Columns 4 to 8 as a number, however aligned, so that a misaligned number
// still ties its line to the cross-table.
int Spelernummer(QStringView regel)
{
    bool getal = false;
    const int nummer = regel.mid(3, 5).trimmed().toInt(&getal);
    return getal && nummer > 0 ? nummer : 0;
}

// A federation number of eight to eleven digits from column 58 on, blanks
// after it up to column 68: the number field at its full width.
bool IsLangNummer(QStringView regel)
{
    const QStringView veld = Kolommen(regel, Nummerkolom, Nummerveldeinde);
    const qsizetype cijfers = std::find_if_not(veld.begin(), veld.end(), IsCijfer) - veld.begin();
    return cijfers > 64 - Nummerkolom + 1 && IsLeeg(veld.sliced(cijfers));
}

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
    return QStringView(regel).sliced(Inspringing(regel)).startsWith(u"001");
}

Spelerregellezer::Spelerregellezer(int rmin, int rondes)
    : m_rondes(rondes)
{
    m_velden = {
        {1, 3, Vorm::Code, QStringLiteral("de code 001")},
        {5, 8, Vorm::Spelernummer, QStringLiteral("het spelernummer")},
        {Naamkolom, Naameinde, Vorm::Naam, QStringLiteral("de naam")},
        {49, 52, Vorm::RechtsUitgelijnd, QStringLiteral("de rating")},
        {54, 56, Vorm::Federatie, QStringLiteral("de federatie")},
        {Nummerkolom, 64, Vorm::RechtsUitgelijnd, QStringLiteral("het relatienummer")},
        {70, 73, Vorm::Jaar, QStringLiteral("het geboortejaar")},
        {Puntenkolom, Puntenkolom + Puntenbreedte - 1, Vorm::Punten, QStringLiteral("de punten")},
    };
    for (int k = 0; k < rondes; ++k) {
        const int van = Partijkolom + Partijbreedte * k;
        m_velden.append(
            {van, van + Partijbreedte - 1, Vorm::Partij, QStringLiteral("de partij van ronde %1").arg(rmin + k)});
    }
}

int Spelerregellezer::breedte() const
{
    return Partijkolom - 1 + Partijbreedte * m_rondes;
}

QList<Partijvak> Spelerregellezer::partijen(QStringView vakken) const
{
    QList<Partijvak> gelezen;
    gelezen.reserve(m_rondes);
    for (int k = 0; k < m_rondes; ++k)
        gelezen.append(LeesPartijvak(vakken.sliced(Partijbreedte * k, Partijbreedte)));
    return gelezen;
}

Spelerregel Spelerregellezer::lees(const QString &regel, int regelnr, const QString &gemaakt) const
{
    Spelerregel speler;
    speler.regel = regelnr;
    speler.zoalsGemaakt = !gemaakt.isEmpty();

    // Blanks before "001" are a fault of their own; the fields are read behind them.
    const qsizetype inspringing = Inspringing(regel);
    const QString tekst = regel.mid(inspringing).leftJustified(breedte());
    const int lengte = int(ZonderSlotspaties(tekst).size());
    const bool afgebroken = lengte < Puntenkolom + Puntenbreedte - 1;
    speler.nummer = Spelernummer(tekst);
    speler.naam = tekst.mid(Naamkolom - 1, Naameinde - Naamkolom + 1).trimmed();
    speler.inspringing = int(inspringing);
    speler.partijkolom = int(inspringing) + Partijkolom;
    speler.partijen = afgebroken ? QList<Partijvak>(m_rondes, {Partijvak::Stand::Onleesbaar})
                                 : partijen(QStringView(tekst).sliced(Partijkolom - 1));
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
    return speler;
}

// Fields and the blanks between them in column order. Only the first fault
// counts: an edit that moves one field usually moves every field after it.
std::optional<Rapportfout> Spelerregellezer::eersteFout(QStringView regel, int regelnr) const
{
    const Veld *vorige = nullptr;
    Veld langNummer; // the number field, where it holds a long number
    for (const Veld &gegeven : m_velden) {
        const Veld *veldpunt = &gegeven;
        if (gegeven.van == Nummerkolom && IsLangNummer(regel)) {
            langNummer = gegeven;
            langNummer.tot = Nummerveldeinde;
            veldpunt = &langNummer;
        }
        const Veld &veld = *veldpunt;
        const std::optional<Tekstplek> plek = vorige ? NietLeeg(regel, vorige->tot + 1, veld.van - 1) : std::nullopt;
        if (plek) {
            // Digits right behind a right-aligned number: the number has moved right.
            const bool getalSchoofOp = (vorige->vorm == Vorm::RechtsUitgelijnd || vorige->vorm == Vorm::Spelernummer)
                && IsCijfer(regel[vorige->tot]);
            if (getalSchoofOp)
                return veldfout(*vorige, regel, regelnr);
            return Rapportfout{regelnr, plek->kolom, plek->lengte,
                               QStringLiteral("Regel %1: kolom %2 hoort leeg te zijn, tussen %3 (%4) en %5 (%6).")
                                   .arg(regelnr)
                                   .arg(plek->kolom)
                                   .arg(vorige->naam, Kolombereik(vorige->van, vorige->tot), veld.naam,
                                        Kolombereik(veld.van, veld.tot))};
        }
        if (!klopt(veld, regel))
            return veldfout(veld, regel, regelnr);
        vorige = &veld;
    }
    const Veld &laatste = m_velden.last();
    if (const std::optional<Tekstplek> plek = NietLeeg(regel, laatste.tot + 1, int(regel.size())))
        return Rapportfout{regelnr, plek->kolom, plek->lengte,
                           QStringLiteral("Regel %1 loopt door na %2: na kolom %3 hoort niets meer te staan.")
                               .arg(regelnr)
                               .arg(laatste.naam)
                               .arg(laatste.tot)};
    return std::nullopt;
}

bool Spelerregellezer::klopt(const Veld &veld, QStringView regel)
{
    const QStringView tekst = Kolommen(regel, veld.van, veld.tot);
    switch (veld.vorm) {
    case Vorm::Code: return tekst == u"001";
    case Vorm::Spelernummer: return IsRechtsUitgelijnd(tekst) && tekst.trimmed().toInt() > 0;
    case Vorm::Naam:
        // A name that runs on into the rating's columns moves every field after it.
        return tekst.front() != u' '
            && !(tekst.back() != u' ' && regel[veld.tot] != u' ' && !IsCijfer(regel[veld.tot]));
    case Vorm::RechtsUitgelijnd: return IsRechtsUitgelijnd(tekst);
    case Vorm::Federatie: return !tekst.contains(u' ');
    case Vorm::Jaar: return IsLeeg(tekst) || std::all_of(tekst.begin(), tekst.end(), IsCijfer);
    case Vorm::Punten:
        return (tekst[0] == u' ' || IsCijfer(tekst[0])) && IsCijfer(tekst[1]) && tekst[2] == u'.' && IsCijfer(tekst[3]);
    case Vorm::Partij: return LeesPartijvak(tekst).stand != Partijvak::Stand::Onleesbaar;
    }
    return false;
}

Rapportfout Spelerregellezer::veldfout(const Veld &veld, QStringView regel, int regelnr)
{
    const QString kolommen = Kolombereik(veld.van, veld.tot);
    QString zin;
    switch (veld.vorm) {
    case Vorm::Spelernummer:
    case Vorm::RechtsUitgelijnd:
        zin = QStringLiteral("%1 staat niet rechts uitgelijnd in %2").arg(veld.naam, kolommen);
        break;
    case Vorm::Naam:
        zin = regel[veld.van - 1] == u' '
            ? QStringLiteral("de naam begint niet in kolom %1").arg(veld.van)
            : QStringLiteral("de naam loopt door na kolom %1, waar de rating begint").arg(veld.tot);
        break;
    case Vorm::Punten: zin = QStringLiteral("de punten staan niet in %1").arg(kolommen); break;
    case Vorm::Code:
    case Vorm::Federatie:
    case Vorm::Jaar: zin = QStringLiteral("%1 staat niet in %2").arg(veld.naam, kolommen); break;
    case Vorm::Partij:
        zin = QStringLiteral("%1 staat niet in %2 (tegenstander rechts uitgelijnd in %3 tot en met %4, kleur w of b in "
                             "%5, uitslag 1, 0 of = in %6)")
                  .arg(veld.naam, kolommen)
                  .arg(veld.van)
                  .arg(veld.van + 3)
                  .arg(veld.van + 5)
                  .arg(veld.van + 7);
        break;
    }
    return {regelnr, veld.van, veld.tot - veld.van + 1, QStringLiteral("Regel %1: %2.").arg(regelnr).arg(zin)};
}
