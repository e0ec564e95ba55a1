// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerkolommen.h"

#include "Kolommen.h"
#include "text/Tekst.h"

#include <algorithm>

namespace {

constexpr qsizetype MaxGetoond = 20; // of a value left out, in the box that names it: a damaged list line may hold much

// all_of holds for an empty range, so an empty text has to be refused separately.
bool IsCijfers(QStringView tekst)
{
    return !tekst.isEmpty() && std::all_of(tekst.begin(), tekst.end(), IsCijfer);
}

// Plain A to Z only: a capital with an accent does not count, which QChar's own isUpper would let
// through.
bool IsHoofdletter(QChar teken)
{
    return teken >= u'A' && teken <= u'Z';
}

bool IsTitel(QStringView tekst)
{
    return !tekst.isEmpty() && std::all_of(tekst.begin(), tekst.end(), IsHoofdletter);
}

// Capitals with blanks in front, or blanks only.
bool IsRechtsUitgelijndeTitel(QStringView tekst)
{
    // The search stops at the first character that is no blank, and from there on only capitals
    // may follow: " GM" passes, "GM " and "G M" do not. With blanks only, the range left is empty
    // and all_of holds.
    const auto letters = std::find_if(tekst.begin(), tekst.end(), [](QChar teken) { return teken != u' '; });
    return std::all_of(letters, tekst.end(), IsHoofdletter);
}

// A game's entry: the opponent right-aligned in four columns, blank, colour
// w or b, blank, one of uitslagen, two blanks.
bool IsGespeeld(QStringView vak, QStringView uitslagen)
{
    // vak must have all ten characters, as they are read by index. In "  12 w 1  " the opponent is
    // "  12", the colour stands at index 5 and the result at index 7. The test above 0 refuses an
    // entry without an opponent's number.
    const QStringView tegenstander = vak.first(4);
    return IsRechtsUitgelijnd(tegenstander) && tegenstander.trimmed().toInt() > 0 && vak[4] == u' '
        && (vak[5] == u'w' || vak[5] == u'b') && vak[6] == u' ' && uitslagen.contains(vak[7]) && IsLeeg(vak.sliced(8));
}

// A federation number of eight to eleven digits from column 58 on, blanks
// after it up to column 68: the number field at its full width.
bool IsLangNummer(QStringView regel)
{
    // Counts the digits from column 58 without a break. A usual number of seven digits fills
    // columns 58 to 64 and stops at 7, so it is not long; "12345678" gives 8 and needs blanks in
    // the three columns left.
    const QStringView veld = Kolommen(regel, Nummerkolom, Nummerveldeinde);
    const qsizetype cijfers = std::find_if_not(veld.begin(), veld.end(), IsCijfer) - veld.begin();
    return cijfers > Nummerbreedte && IsLeeg(veld.sliced(cijfers));
}

} // namespace

bool IsPartijvak(QStringView vak)
{
    return IsGespeeld(vak, u"10=");
}

bool IsFidepartijvak(QStringView vak)
{
    // "0000" is settled here because IsGespeeld refuses opponent 0. In "0000 - U  " the " - "
    // takes indexes 4 to 6 and the letter index 7, the same place as a game's result.
    if (vak.first(4) == u"0000")
        return vak.sliced(4, 3) == u" - " && QStringView(u"HFUZ").contains(vak[7]) && IsLeeg(vak.sliced(8));
    return IsGespeeld(vak, u"10=+-WDL");
}

const Spelerveld &Ratingveld()
{
    // Made at the first call and kept for the whole run, so the reference handed out stays valid;
    // the other fields below work the same way.
    static const Spelerveld veld{49, 52, Veldvorm::Getal, QStringLiteral("de rating")};
    return veld;
}

const Spelerveld &Relatienummerveld()
{
    // The last column is 58 + 7 - 1 = 64, also when a longer number runs on to 68. Code that needs
    // the real end has to ask Veldeinde.
    static const Spelerveld veld{Nummerkolom, Nummerkolom + Nummerbreedte - 1, Veldvorm::Relatienummer,
                                 QStringLiteral("het relatienummer")};
    return veld;
}

const Spelerveld &Geboortejaarveld()
{
    static const Spelerveld veld{70, 73, Veldvorm::Jaar, QStringLiteral("het geboortejaar")};
    return veld;
}

const Spelerveld &Geslachtveld()
{
    static const Spelerveld veld{10, 10, Veldvorm::Geslacht, QStringLiteral("het geslacht")};
    return veld;
}

const Spelerveld &Titelveld()
{
    static const Spelerveld veld{11, 13, Veldvorm::Titel, QStringLiteral("de titel")};
    return veld;
}

const Spelerveld &Fidenummerveld()
{
    static const Spelerveld veld{Nummerkolom, Nummerveldeinde, Veldvorm::Getal, QStringLiteral("het FIDE-nummer")};
    return veld;
}

const Spelerveld &Puntenveld()
{
    static const Spelerveld veld{Puntenkolom, Puntenkolom + Puntenbreedte - 1, Veldvorm::Punten,
                                 QStringLiteral("de punten")};
    return veld;
}

const Spelerveld &Plaatsveld()
{
    static const Spelerveld veld{Plaatskolom, Plaatskolom + 3, Veldvorm::Spelernummer, QStringLiteral("de plaats")};
    return veld;
}

QList<Spelerveld> Spelervelden(int rmin, int rondes, Rapportvorm vorm)
{
    const bool fide = vorm == Rapportvorm::Fide;
    // The fields must be added in column order, because Spelerregellezer::eersteFout checks the
    // blanks between each field and the one before it. That is why sex and title go in ahead of
    // the name, and the rank after the points.
    QList<Spelerveld> velden{
        {1, 3, Veldvorm::Code, QStringLiteral("de code 001")},
        {5, 8, Veldvorm::Spelernummer, QStringLiteral("het spelernummer")},
    };
    if (fide)
        velden += {Geslachtveld(), Titelveld()};
    velden += {
        {Naamkolom, Naamkolomeinde, Veldvorm::Naam, QStringLiteral("de naam")},
        Ratingveld(),
        {54, 56, Veldvorm::Federatie, QStringLiteral("de federatie")},
        fide ? Fidenummerveld() : Relatienummerveld(),
        Geboortejaarveld(),
        Puntenveld(),
    };
    if (fide)
        velden.append(Plaatsveld());
    for (int k = 0; k < rondes; ++k) {
        // The first entry takes columns 92 to 101 and the second 102 to 111, with no column
        // between them. The name counts from rmin: with rmin 3, the second entry is "de partij van
        // ronde 4".
        const int van = Partijkolom + Partijbreedte * k;
        velden.append({van, van + Partijbreedte - 1, fide ? Veldvorm::Fidepartij : Veldvorm::Partij,
                       QStringLiteral("de partij van ronde %1").arg(rmin + k)});
    }
    return velden;
}

int Veldeinde(const Spelerveld &veld, QStringView regel)
{
    // Only the federation number can outgrow its field. FIDE's number has the form Getal and
    // already runs to column 68.
    return veld.vorm == Veldvorm::Relatienummer && IsLangNummer(regel) ? Nummerveldeinde : veld.tot;
}

bool StaatInVeld(const Spelerveld &veld, QStringView regel, QStringView federatie)
{
    // regel must reach at least one column past the name field, since the name's case looks there;
    // Spelerregellezer::lees pads its lines for this.
    const QStringView tekst = Kolommen(regel, veld.van, veld.tot);
    switch (veld.vorm) {
    case Veldvorm::Code: return tekst == u"001";
    case Veldvorm::Spelernummer: return IsRechtsUitgelijnd(tekst) && tekst.trimmed().toInt() > 0;
    // regel[veld.tot] is column 49, the one behind the field, because the index counts from 0. The
    // name runs on when columns 48 and 49 are both filled and 49 holds no digit; a digit there is
    // taken for the start of the rating.
    case Veldvorm::Naam:
        // A name that runs on into the rating's columns moves every field after it.
        return tekst.front() != u' '
            && !(tekst.back() != u' ' && regel[veld.tot] != u' ' && !IsCijfer(regel[veld.tot]));
    case Veldvorm::Getal:
    case Veldvorm::Jaar: return IsRechtsUitgelijnd(tekst);
    // A value with a blank in it, or blanks only, passes only when the tournament's own federation
    // is exactly that.
    case Veldvorm::Federatie: return !tekst.contains(u' ') || tekst == federatie;
    case Veldvorm::Relatienummer: return IsRechtsUitgelijnd(tekst) || IsLangNummer(regel);
    // The tens may be blank but the units may not: " 0.5" and "12.5" pass, "  .5" does not.
    case Veldvorm::Punten:
        return (tekst[0] == u' ' || IsCijfer(tekst[0])) && IsCijfer(tekst[1]) && tekst[2] == u'.' && IsCijfer(tekst[3]);
    case Veldvorm::Partij: return IsLeeg(tekst) || IsPartijvak(tekst);
    case Veldvorm::Geslacht: return tekst == u" " || tekst == u"m" || tekst == u"w";
    case Veldvorm::Titel: return IsRechtsUitgelijndeTitel(tekst);
    case Veldvorm::Fidepartij: return IsLeeg(tekst) || IsFidepartijvak(tekst);
    }
    return false;
}

std::optional<QString> Veldtekst(const Spelerveld &veld, const QString &waarde)
{
    // The blanks around a list value carry nothing, and would move it out of its columns.
    const QString kern = waarde.trimmed();
    // An empty value becomes one blank through leftJustified(1), so the column stays filled.
    if (veld.vorm == Veldvorm::Geslacht)
        return kern.isEmpty() || kern == u"m" || kern == u"w" ? std::optional(kern.leftJustified(1)) : std::nullopt;
    // An empty value is let through here and comes out as blanks below, so a missing rating or
    // title is not a loss.
    if (!kern.isEmpty() && !(veld.vorm == Veldvorm::Titel ? IsTitel(kern) : IsCijfers(kern)))
        return std::nullopt;
    // In the rating's four columns "950" becomes " 950", while "12345" gives nothing rather than
    // being cut to a different number.
    if (veld.vorm != Veldvorm::Relatienummer)
        return kern.size() <= veld.breedte() ? std::optional(kern.rightJustified(veld.breedte(), u' ')) : std::nullopt;
    // This is 68 - 58 + 1 = 11 columns. Both layouts below fill all of them, seven digits with
    // four blanks behind or eight digits with three, so that the birth year keeps its place.
    const int veldbreedte = Nummerveldeinde - Nummerkolom + 1;
    if (kern.size() <= Nummerbreedte)
        return kern.rightJustified(Nummerbreedte, u' ') + QString(veldbreedte - Nummerbreedte, u' ');
    if (kern.size() <= veldbreedte)
        return kern.leftJustified(veldbreedte, u' ');
    return std::nullopt;
}

QString Veldinhoud(const Spelerveld &veld, const QString &waarde, QStringList &weg)
{
    if (std::optional<QString> tekst = Veldtekst(veld, waarde))
        return *std::move(tekst);
    weg.append(QStringLiteral("%1 %2 is weggelaten").arg(veld.naam, Ingekort(waarde.trimmed(), MaxGetoond)));
    // The blanks must be as wide as what Veldtekst would have returned: 11 for a federation
    // number, although its breedte() is 7. With fewer, every later field would move to the left.
    return QString(veld.vorm == Veldvorm::Relatienummer ? Nummerveldeinde - Nummerkolom + 1 : veld.breedte(), u' ');
}

QString Naaminhoud(const QString &naam, QStringList &weg)
{
    if (naam.size() <= MaxNaambreedte)
        return naam;
    weg.append(QStringLiteral("de naam is ingekort tot %1 tekens").arg(MaxNaambreedte));
    // The limit is 48 - 15 = 33 characters, which leaves column 48 blank before the rating. A
    // shorter name is returned as it is, without blanks added behind it.
    return naam.first(MaxNaambreedte);
}
