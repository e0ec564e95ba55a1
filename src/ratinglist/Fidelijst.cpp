// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fidelijst.h"

#include <algorithm>
#include <utility>

namespace {

// A field of the list: where it begins (from 0) and how wide it is.
struct Kolom
{
    qsizetype begin;
    qsizetype breedte;
};

// Positions count bytes in the line. The widths include the blanks that separate the columns,
// which Veld trims away.
constexpr Kolom Nummer{0, 15};
constexpr Kolom Naam{15, 61};
constexpr Kolom Federatie{76, 4};
constexpr Kolom Sekse{80, 4};
constexpr Kolom Titel{84, 5};
constexpr Kolom Vrouwentitel{89, 5};
// Indexed by soort, in the order standard, rapid, blitz, as is Partijen. The standard rating fills
// 113 to 118, its number of games 119 to 122.
constexpr std::array<Kolom, Fidesoorten> Rating{{{113, 6}, {126, 6}, {139, 6}}};
constexpr std::array<Kolom, Fidesoorten> Partijen{{{119, 4}, {132, 4}, {145, 4}}};
constexpr Kolom Geboortejaar{152, 6};

// A line must reach the federation; what follows may have lost its trailing blanks.
constexpr qsizetype MinRegel = 79;

// The header's names, each where its column begins.
struct Kopnaam
{
    qsizetype begin;
    QByteArrayView naam;
};
// Also holds columns that are never read, such as OTit, FOA and Flag, so that a change anywhere in
// the layout is noticed before fields are cut at the wrong place.
constexpr std::array<Kopnaam, 19> Kopnamen{{{0, "ID Number"},
                                            {15, "Name"},
                                            {76, "Fed"},
                                            {80, "Sex"},
                                            {84, "Tit"},
                                            {89, "WTit"},
                                            {94, "OTit"},
                                            {109, "FOA"},
                                            {113, "SRtng"},
                                            {119, "SGm"},
                                            {123, "SK"},
                                            {126, "RRtng"},
                                            {132, "RGm"},
                                            {136, "Rk"},
                                            {139, "BRtng"},
                                            {145, "BGm"},
                                            {149, "BK"},
                                            {152, "B-day"},
                                            {158, "Flag"}}};

// Output gathers to this size for each list before it is written.
constexpr qsizetype Schrijfblok = 1024 * 1024;
constexpr int MaxVoorbeelden = 5;

// Gives a view into regel, without copying. A field beyond the end is empty and one cut short
// gives what is left: in a line of 79 bytes the federation has 3 of its 4 bytes, and the sex is
// empty.
QByteArrayView Veld(QByteArrayView regel, Kolom kolom)
{
    if (kolom.begin >= regel.size())
        return {};
    return regel.sliced(kolom.begin, std::min(kolom.breedte, regel.size() - kolom.begin)).trimmed();
}

// Plain ASCII digits only: a sign, a point or an empty field does not pass, so callers test
// optional fields for emptiness first.
bool IsGetal(QByteArrayView veld)
{
    return !veld.isEmpty() && std::all_of(veld.cbegin(), veld.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

// A control character would break a line of ours; a ";" would split a field.
bool HeeftVreemdTeken(QByteArrayView regel)
{
    return std::any_of(regel.cbegin(), regel.cend(), [](char c) {
        // Where char is signed, a byte of an accented letter would be negative and count as a
        // control character without this cast.
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\t') || b == ';' || b == 0x7F;
    });
}

QByteArrayView ZonderCr(QByteArrayView regel)
{
    return regel.endsWith('\r') ? regel.chopped(1) : regel;
}

} // namespace

// Compares each name at its own position and ignores what stands between them. The line must reach
// the end of "Flag", 162 bytes. The message counts from 1, so "SRtng" is reported at 114.
Resultaat<void> KeurFidekopregel(QByteArrayView regel)
{
    regel = ZonderCr(regel);
    for (const Kopnaam &kop : Kopnamen) {
        if (regel.size() < kop.begin + kop.naam.size() || regel.sliced(kop.begin, kop.naam.size()) != kop.naam)
            return Mislukt(QStringLiteral("de eerste regel is niet de kopregel van FIDE's lijst, die \"%1\" heeft "
                                          "vanaf teken %2")
                               .arg(QLatin1StringView(kop.naam))
                               .arg(kop.begin + 1));
    }
    return {};
}

// The fields of the result are views into regel, so the speler must be used before that line's
// buffer changes. A failure concerns this one line; the caller decides whether to go on.
Resultaat<Fidespeler> LeesFideregel(QByteArrayView regel)
{
    regel = ZonderCr(regel);
    if (regel.size() < MinRegel)
        return Mislukt(QStringLiteral("de regel is te kort (%1 tekens)").arg(regel.size()));
    // Refusing these here is what lets Lijstregel join the fields without quoting or escaping.
    if (HeeftVreemdTeken(regel))
        return Mislukt(QStringLiteral("de regel bevat een puntkomma of stuurteken"));
    Fidespeler speler;
    speler.nummer = Veld(regel, Nummer);
    if (!IsGetal(speler.nummer))
        return Mislukt(QStringLiteral("de regel begint niet met een FIDE-nummer"));
    speler.naam = Veld(regel, Naam);
    if (speler.naam.isEmpty())
        return Mislukt(QStringLiteral("de regel heeft geen naam"));
    speler.federatie = Veld(regel, Federatie);
    speler.sekse = Veld(regel, Sekse);
    speler.titel = Veld(regel, Titel);
    // The women's title counts only for a player without a title in the first column.
    if (speler.titel.isEmpty())
        speler.titel = Veld(regel, Vrouwentitel);
    for (int soort = 0; soort < Fidesoorten; ++soort) {
        speler.rating[soort] = Veld(regel, Rating[soort]);
        speler.partijen[soort] = Veld(regel, Partijen[soort]);
        // An empty rating or number of games is accepted and stays empty in the list; only other
        // text makes the line damaged.
        if (!speler.rating[soort].isEmpty() && !IsGetal(speler.rating[soort]))
            return Mislukt(QStringLiteral("de rating in teken %1 tot %2 is geen getal")
                               .arg(Rating[soort].begin + 1)
                               .arg(Rating[soort].begin + Rating[soort].breedte));
        if (!speler.partijen[soort].isEmpty() && !IsGetal(speler.partijen[soort]))
            return Mislukt(QStringLiteral("het aantal partijen in teken %1 tot %2 is geen getal")
                               .arg(Partijen[soort].begin + 1)
                               .arg(Partijen[soort].begin + Partijen[soort].breedte));
    }
    // FIDE writes "0000", or nothing, for a year it does not know.
    const QByteArrayView jaar = Veld(regel, Geboortejaar);
    // Any other value leaves the year empty instead of rejecting the player.
    if (jaar.size() == 4 && IsGetal(jaar) && jaar != "0000")
        speler.geboortejaar = jaar;
    return speler;
}

// Builds one line of list soort: number, name, title, federation, rating, games, year and sex.
// FIDE's F becomes V, and anything but M or F becomes empty.
QByteArray Lijstregel(const Fidespeler &speler, int soort)
{
    QByteArray regel;
    // 48 covers the rest at its widest: 39 bytes of fields, 7 semicolons and the line end of 2.
    regel.reserve(speler.naam.size() + 48);
    const QByteArrayView sekse = speler.sekse == "M" ? QByteArrayView("M")
        : speler.sekse == "F"                        ? QByteArrayView("V")
                                                     : QByteArrayView();
    regel.append(speler.nummer).append(';').append(speler.naam).append(';').append(speler.titel).append(';');
    regel.append(speler.federatie).append(';').append(speler.rating[soort]).append(';');
    regel.append(speler.partijen[soort]).append(';').append(speler.geboortejaar).append(';').append(sekse);
    return regel.append("\r\n");
}

Fidelijstomzetter::Fidelijstomzetter(const std::array<Blokschrijver, Fidesoorten> &doelen)
    : m_doelen(doelen)
{
    // The header line goes into each buffer first, so it leads the first block written. The spare
    // 1024 bytes leave room for the line that crosses Schrijfblok.
    for (QByteArray &uit : m_uit) {
        uit.reserve(Schrijfblok + 1024);
        uit.append(Lijstkopregel);
    }
}

// Cuts the text into lines, wherever the blocks happen to end; m_rest keeps an unfinished line for
// the next call. Blocks "ab" and "c\nd" give the line "abc" and leave "d" waiting.
Resultaat<void> Fidelijstomzetter::voegToe(QByteArrayView blok)
{
    while (!blok.isEmpty()) {
        const qsizetype einde = blok.indexOf('\n');
        if (einde < 0) {
            m_rest.append(blok);
            // Keeps memory bounded when a file has no line ends at all.
            if (m_rest.size() > MaxFideregel)
                return Mislukt(QStringLiteral("regel %1 is langer dan %2 tekens: dit is geen FIDE-lijst")
                                   .arg(m_regelnummer + 1)
                                   .arg(MaxFideregel));
            return {};
        }
        Resultaat<void> gelezen;
        if (m_rest.isEmpty()) {
            // A line that lies whole within the block is read in place, without a copy.
            gelezen = regel(blok.first(einde));
        } else {
            m_rest.append(blok.first(einde));
            gelezen = regel(m_rest);
            // Only after regel() is done, since the fields it reads are views into m_rest.
            m_rest.clear();
        }
        if (!gelezen)
            return gelezen;
        blok = blok.sliced(einde + 1);
    }
    return {};
}

// Fails only for what ends the whole conversion: an overlong line, a wrong header or a failed
// write. A damaged player line is counted and passed over.
Resultaat<void> Fidelijstomzetter::regel(QByteArrayView regel)
{
    if (regel.size() > MaxFideregel)
        return Mislukt(QStringLiteral("regel %1 is langer dan %2 tekens: dit is geen FIDE-lijst")
                           .arg(m_regelnummer + 1)
                           .arg(MaxFideregel));
    // Blank lines count too, so the numbers in messages match those in a text editor. The length
    // check above comes before the count, hence its + 1.
    if (++m_regelnummer == 1) {
        if (const Resultaat<void> kop = KeurFidekopregel(regel); !kop)
            return Mislukt(QStringLiteral("het bestand is geen FIDE-lijst: ") + kop.reden());
        return {};
    }
    // Blank lines are neither players nor damaged, so they do not weigh in the proportion
    // sluitAf() tests.
    if (ZonderCr(regel).trimmed().isEmpty())
        return {};
    const Resultaat<Fidespeler> speler = LeesFideregel(regel);
    if (!speler) {
        // Counting goes on after the examples are full, as sluitAf() needs the true total.
        if (++m_omzetting.overgeslagen <= MaxVoorbeelden)
            m_omzetting.voorbeelden.append(QStringLiteral("regel %1: %2").arg(m_regelnummer).arg(speler.reden()));
        return {};
    }
    ++m_omzetting.spelers;
    for (int soort = 0; soort < Fidesoorten; ++soort) {
        m_uit[soort].append(Lijstregel(*speler, soort));
        if (m_uit[soort].size() >= Schrijfblok) {
            if (const Resultaat<void> geschreven = schrijf(soort); !geschreven)
                return geschreven;
        }
    }
    return {};
}

// Empties the buffer whether or not the write succeeded, so the same bytes are never offered
// twice.
Resultaat<void> Fidelijstomzetter::schrijf(int soort)
{
    const Resultaat<void> geschreven = m_doelen[soort](m_uit[soort]);
    m_uit[soort].clear();
    return geschreven;
}

// To be called once, after the last voegToe(). Blocks may have been written before a check here
// fails, so the caller must not use the lists until this succeeds.
Resultaat<Fideomzetting> Fidelijstomzetter::sluitAf()
{
    // The last line may lack a line end, and then still waits in m_rest.
    if (!m_rest.isEmpty()) {
        const QByteArray laatste = std::exchange(m_rest, {});
        if (const Resultaat<void> gelezen = regel(laatste); !gelezen)
            return gelezen.fout();
    }
    if (m_regelnummer == 0)
        return Mislukt(QStringLiteral("het bestand is leeg"));
    const qsizetype regels = m_omzetting.spelers + m_omzetting.overgeslagen;
    if (m_omzetting.spelers == 0)
        return Mislukt(QStringLiteral("de FIDE-lijst bevat geen spelers"));
    // Multiplying avoids the rounding of a division. With a MaxOvergeslagenDeel of 100, 10 damaged
    // lines in 1000 would pass and 11 would not. The header is not among regels.
    if (m_omzetting.overgeslagen * MaxOvergeslagenDeel > regels)
        return Mislukt(QStringLiteral("van de %1 regels van de FIDE-lijst zijn er %2 beschadigd (%3)")
                           .arg(regels)
                           .arg(m_omzetting.overgeslagen)
                           .arg(m_omzetting.voorbeelden.join(QStringLiteral("; "))));
    // Writes the last, partly filled blocks; a short list reaches its file only here.
    for (int soort = 0; soort < Fidesoorten; ++soort) {
        if (const Resultaat<void> geschreven = schrijf(soort); !geschreven)
            return geschreven.fout();
    }
    return m_omzetting;
}
