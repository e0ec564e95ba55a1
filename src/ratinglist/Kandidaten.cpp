// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kandidaten.h"

#include "Lijstzoeker.h"
#include "Naamvouwing.h"
#include "Ratinglijst.h"
#include "Roepnamen.h"

#include <QDebug>
#include <QIODevice>
#include <QMultiHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Soort = Kandidaat::Soort;

constexpr int MaxAfstand = 2;

// Letter counts in 32 bins. One edit changes at most two bins by one, so the sum
// of the differences is at most twice the edit distance; a full bin only lowers
// the sum, so the bound still holds.
using Histogram = std::array<quint8, 32>;

int Bak(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return c - u'a';
    if (c >= u'0' && c <= u'9')
        return 26;
    return 27 + (c % 5);
}

// Set bits in x. The baseline x86-64 target has no instruction for it, and the
// library call std::popcount makes there costs more than this for one word.
int AantalBits(quint32 x)
{
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return int((x * 0x01010101u) >> 24);
}

// Counted for most sought surnames against every line of FIDE's list.
int Verschil(const Histogram &a, const Histogram &b)
{
#if defined(__SSE2__)
    // One instruction sums the differences of 16 bins.
    const auto helft = [&a, &b](std::size_t i) {
        return _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a.data() + i)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i *>(b.data() + i)));
    };
    const __m128i som = _mm_add_epi64(helft(0), helft(16));
    return _mm_cvtsi128_si32(som) + _mm_extract_epi16(som, 4);
#else
    int som = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        som += std::abs(a[i] - b[i]);
    return som;
#endif
}

// The letters of a surname, for ruling out most pairs before counting edits.
struct Letters
{
    Histogram histogram{};
    quint32 aanwezig = 0; // bit per non-empty bin: a cheaper, weaker form of the histogram bound

    explicit Letters(QStringView tekst)
    {
        for (const QChar c : tekst) {
            const int bak = Bak(c.unicode());
            aanwezig |= 1u << bak;
            if (histogram[std::size_t(bak)] < 255)
                ++histogram[std::size_t(bak)];
        }
    }
};

quint64 Meng(quint64 x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb53a185ec8e5ULL;
    x ^= x >> 33;
    return x;
}

// Equal for the same words in any order; a match is checked word by word.
quint64 Woordsleutel(const Gevouwennaam &naam)
{
    quint64 som = Meng(quint64(naam.woorden().size()));
    for (const Gevouwennaam::Woord &woord : naam.woorden())
        som += Meng(qHash(naam.woord(woord)));
    return som;
}

QVarLengthArray<QStringView, 8> GesorteerdeWoorden(const Gevouwennaam &naam)
{
    QVarLengthArray<QStringView, 8> gesorteerd;
    for (const Gevouwennaam::Woord &woord : naam.woorden())
        gesorteerd.append(naam.woord(woord));
    std::sort(gesorteerd.begin(), gesorteerd.end());
    return gesorteerd;
}

// Edits between a and b, capped at MaxAfstand + 1: a letter put in, left out or
// replaced, or two letters side by side swapped, the commonest slip in typing
// (optimal string alignment). Only cells within MaxAfstand of the diagonal can
// stay under the cap, so a row keeps only those: cell k of row i is column
// j = i + k - MaxAfstand. It runs for most lines of a list against some sought
// name, so the rows are a few numbers on the stack.
int Afstand(QStringView a, QStringView b)
{
    constexpr int Grens = MaxAfstand + 1;
    constexpr int Band = 2 * MaxAfstand + 1;
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > MaxAfstand)
        return Grens;
    using Rij = std::array<int, Band>;
    Rij tweeTerug;
    tweeTerug.fill(Grens);
    Rij vorige;
    for (int k = 0; k < Band; ++k) {
        const qsizetype j = k - MaxAfstand;
        vorige[std::size_t(k)] = j >= 0 && j <= m ? int(j) : Grens;
    }
    Rij huidige;
    for (qsizetype i = 1; i <= n; ++i) {
        int rijMinimum = Grens;
        for (int k = 0; k < Band; ++k) {
            const qsizetype j = i + k - MaxAfstand;
            int waarde = Grens;
            if (j == 0) {
                waarde = int(std::min<qsizetype>(i, Grens));
            } else if (j > 0 && j <= m) {
                // Cell (i - 1, j - 1) has the same k in the row before, (i - 1, j) the next one.
                waarde = vorige[std::size_t(k)] + (a[i - 1] == b[j - 1] ? 0 : 1);
                if (k + 1 < Band)
                    waarde = std::min(waarde, vorige[std::size_t(k + 1)] + 1);
                if (k > 0)
                    waarde = std::min(waarde, huidige[std::size_t(k - 1)] + 1);
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                    waarde = std::min(waarde, tweeTerug[std::size_t(k)] + 1);
                waarde = std::min(waarde, Grens);
            }
            huidige[std::size_t(k)] = waarde;
            rijMinimum = std::min(rijMinimum, waarde);
        }
        if (rijMinimum >= Grens)
            return Grens;
        tweeTerug = vorige;
        vorige = huidige;
    }
    return vorige[std::size_t(m - n + MaxAfstand)];
}

// The rank of a line for a sought name: one score over the whole name, lower
// is closer; lines of the same score keep list order. An edit in the surname
// weighs more than one in the first names, which people write in more ways.
// Whatever the surname's edits, a line whose first names fit whole, or by
// initials, ranks above every line that fits by the surname alone.
namespace Punten {
constexpr int Achternaambewerking = 20; // per edit in the surname
constexpr int Woorden = 10; // the same words, split or ordered otherwise: a particle or first name moved
// The first names:
constexpr int Gelijk = 0;
constexpr int EersteVanRegel = 2; // the first of the line's names
constexpr int Initialen = 6; // the same through initials on either side
// By a short form or call name (IsKorteVorm), where they are more than one edit
// apart: "Bert" is more likely Bertus than Bart. Never pre-selected.
constexpr int KorteVorm = 8;
constexpr int Voornaambewerking = 9; // per edit
constexpr int Geen = 60; // not at all: only with the same surname; never pre-selected
// Equal only when ä, ae and a are one letter (Kandidaat::Soort::Spelling).
constexpr int Spelling = 1;
} // namespace Punten

static_assert(MaxAfstand * Punten::Achternaambewerking + Punten::Initialen + Punten::Spelling < Punten::Geen);
static_assert(Punten::Initialen + Punten::Spelling < Punten::KorteVorm);
static_assert(Punten::KorteVorm < Punten::Voornaambewerking);
// Two first-name edits stay before a surname edit.
static_assert(MaxAfstand * Punten::Voornaambewerking < Punten::Achternaambewerking);

constexpr int LettersPerTypefout = 4;

enum class Voornaamrelatie { Gelijk, EersteVanRegel, Initialen, Bewerkingen, KorteVorm, Geen };

struct Voornaamuitkomst
{
    Voornaamrelatie relatie = Voornaamrelatie::Gelijk;
    int punten = 0;
    int bewerkingen = 0;
    bool korterInRegel = false; // equal through a first name the line shortens: "K." for "Keas"
};

// A given name matches a list's name that is the same, or that it abbreviates
// ("J." or "Th." of "Theo"), or that abbreviates it.
bool Past(const Gevouwennaam &gezocht, const Gevouwennaam::Woord &a, const Gevouwennaam &regel,
          const Gevouwennaam::Woord &b)
{
    const QStringView x = gezocht.woord(a);
    const QStringView y = regel.woord(b);
    return x == y || (a.afgekort && y.startsWith(x)) || (b.afgekort && x.startsWith(y));
}

// The first names sought each fit the line's in order, at least one by a short
// form and the others as Past has it: "Kees Jan" and "Cornelis J.".
bool PastKort(const Gevouwennaam &gezocht, const Gevouwennaam &regel)
{
    const auto &zijne = gezocht.voornamen();
    const auto &hare = regel.voornamen();
    if (zijne.isEmpty() || zijne.size() > hare.size())
        return false;
    bool kort = false;
    for (qsizetype i = 0; i < zijne.size(); ++i) {
        if (Past(gezocht, zijne[i], regel, hare[i]))
            continue;
        if (zijne[i].afgekort || hare[i].afgekort || !IsKorteVorm(gezocht.woord(zijne[i]), regel.woord(hare[i])))
            return false;
        kort = true;
    }
    return kort;
}

// The first names sought against a line's, with at most budget edits; a line
// whose first names do not fit at all comes back only with zelfdeAchternaam.
std::optional<Voornaamuitkomst> VergelijkVoornamen(const Gevouwennaam &gezocht, const Gevouwennaam &regel, int budget,
                                                   bool zelfdeAchternaam)
{
    using enum Voornaamrelatie;
    const auto &zijne = gezocht.voornamen();
    const auto &hare = regel.voornamen();
    const auto zelfde = [&](const auto &a, const auto &b) { return gezocht.woord(a) == regel.woord(b); };
    if (std::equal(zijne.cbegin(), zijne.cend(), hare.cbegin(), hare.cend(), zelfde))
        return Voornaamuitkomst{Gelijk, Punten::Gelijk};
    if (!zijne.isEmpty() && zijne.size() <= hare.size()) {
        if (std::equal(zijne.cbegin(), zijne.cend(), hare.cbegin(), zelfde))
            return Voornaamuitkomst{EersteVanRegel, Punten::EersteVanRegel};
        if (std::equal(zijne.cbegin(), zijne.cend(), hare.cbegin(),
                       [&](const auto &a, const auto &b) { return Past(gezocht, a, regel, b); })) {
            bool korter = false;
            for (qsizetype i = 0; i < zijne.size(); ++i)
                korter = korter || regel.woord(hare[i]).size() < gezocht.woord(zijne[i]).size();
            return Voornaamuitkomst{Initialen, Punten::Initialen, 0, korter};
        }
    }

    // A typing error changes a few letters of a first name; more, and it is
    // another first name ("Jaap" is no "Daan" mistyped): one edit in four letters, one at least.
    budget = std::min(budget, std::max(1, int(gezocht.voornamenAaneen().size()) / LettersPerTypefout));
    int bewerkingen = Afstand(gezocht.voornamenAaneen(), regel.voornamenAaneen());
    if (!zijne.isEmpty() && zijne.size() < hare.size()) {
        const Gevouwennaam::Woord &laatste = hare[zijne.size() - 1];
        const QStringView eerste =
            regel.tekens().sliced(hare.front().begin, laatste.begin + laatste.lengte - hare.front().begin);
        bewerkingen = std::min(bewerkingen, Afstand(gezocht.voornamenAaneen(), eerste));
    }
    // One edit is a typing error ("Jans" for "Jan"); more, and a short form is likelier.
    if (bewerkingen <= std::min(budget, 1))
        return Voornaamuitkomst{Bewerkingen, bewerkingen * Punten::Voornaambewerking, bewerkingen};
    if (PastKort(gezocht, regel))
        return Voornaamuitkomst{KorteVorm, Punten::KorteVorm};
    if (bewerkingen <= budget)
        return Voornaamuitkomst{Bewerkingen, bewerkingen * Punten::Voornaambewerking, bewerkingen};
    if (zelfdeAchternaam)
        return Voornaamuitkomst{Geen, Punten::Geen};
    return std::nullopt;
}

// Whether a line equal to a sought name in the broad folding is so in the strict one too.
bool StrengGelijk(const Gevouwennaam &gezocht, const Gevouwennaam &regel)
{
    if (gezocht.achternaam() != regel.achternaam())
        return false;
    const std::optional<Voornaamuitkomst> voornamen = VergelijkVoornamen(gezocht, regel, 0, false);
    return voornamen && voornamen->relatie <= Voornaamrelatie::Initialen;
}

// How a list line meets one sought name.
struct Regeltreffer
{
    int gezocht = 0;
    int punten = 0;
    Soort soort = Soort::Gelijk;
    bool korterInRegel = false; // as in Voornaamuitkomst
    bool voluitDichtbij = false; // the same surname; first names all written out, within the edits allowed
};

// A line within the edits allowed of the sought name number gezocht.
Regeltreffer MaakTreffer(int gezocht, int afstand, const Gevouwennaam &regelnaam, const Voornaamuitkomst &voornamen)
{
    using enum Voornaamrelatie;
    const int bewerkingen = afstand + voornamen.bewerkingen;
    Soort soort = bewerkingen == 0 ? Soort::Gelijk : (bewerkingen == 1 ? Soort::Afstand1 : Soort::Afstand2);
    if (voornamen.relatie == KorteVorm)
        soort = Soort::KorteVorm;
    else if (voornamen.relatie == Geen)
        soort = Soort::Achternaam;
    else if (bewerkingen == 0 && voornamen.relatie != Gelijk)
        soort = Soort::Voornamen;
    const auto &hare = regelnaam.voornamen();
    const bool voluitDichtbij = afstand == 0 && voornamen.relatie != Geen && !hare.isEmpty()
        && std::none_of(hare.cbegin(), hare.cend(), [](const auto &w) { return w.afgekort; });
    return {gezocht, afstand * Punten::Achternaambewerking + voornamen.punten, soort, voornamen.korterInRegel,
            voluitDichtbij};
}

struct Treffer
{
    int punten = 0;
    Kandidaat kandidaat;
    bool korterInRegel = false;
};

struct Gezocht
{
    QString naam;
    Gevouwennaam gevouwen;
    Gevouwennaam streng; // Vouwing::Streng
    QStringList woorden; // sorted
    std::vector<Treffer> treffers; // closest first, at most MaxKandidaten
    // What decides the pre-selection, over the whole list, also beyond the cap:
    qsizetype gelijkwaardig = 0; // Gelijk and Voornamen lines
    bool voluitDichtbij = false; // a Regeltreffer::voluitDichtbij line
};

// maak gives the line as a candidate of a kind: made only for a line that is kept.
template<typename Maker> void VoegToe(Gezocht &gezocht, const Regeltreffer &treffer, const Maker &maak)
{
    // A line of another spelling may be the player as much as the same spelling is.
    if (treffer.soort == Soort::Gelijk || treffer.soort == Soort::Voornamen || treffer.soort == Soort::Spelling)
        ++gezocht.gelijkwaardig;
    gezocht.voluitDichtbij = gezocht.voluitDichtbij || treffer.voluitDichtbij;
    std::vector<Treffer> &treffers = gezocht.treffers;
    const auto plek = std::upper_bound(treffers.begin(), treffers.end(), treffer.punten,
                                       [](int punten, const Treffer &t) { return punten < t.punten; });
    if (plek == treffers.end() && treffers.size() >= std::size_t(MaxKandidaten))
        return;
    treffers.insert(plek, {treffer.punten, maak(treffer.soort), treffer.korterInRegel});
    if (treffers.size() > std::size_t(MaxKandidaten))
        treffers.pop_back();
}

// later's treffers come from lines after eerder's: on equal scores eerder's
// go first, as one pass over all the lines would have kept them.
void VoegSamen(Gezocht &eerder, Gezocht &&later)
{
    eerder.gelijkwaardig += later.gelijkwaardig;
    eerder.voluitDichtbij = eerder.voluitDichtbij || later.voluitDichtbij;
    std::vector<Treffer> samen;
    samen.reserve(eerder.treffers.size() + later.treffers.size());
    std::merge(std::make_move_iterator(eerder.treffers.begin()), std::make_move_iterator(eerder.treffers.end()),
               std::make_move_iterator(later.treffers.begin()), std::make_move_iterator(later.treffers.end()),
               std::back_inserter(samen), [](const Treffer &a, const Treffer &b) { return a.punten < b.punten; });
    if (samen.size() > std::size_t(MaxKandidaten))
        samen.resize(std::size_t(MaxKandidaten));
    eerder.treffers = std::move(samen);
}

// A wrong pre-selection links the player to someone else: only the one equal
// line, when no Spelling line ranks before it, and not through a first name the
// line shortens while another line writes out a name that may be the player's.
// A short form or the surname alone never pre-selects: they are not equal.
bool IsVoorkiesbaar(const Gezocht &gezocht)
{
    if (gezocht.gelijkwaardig != 1)
        return false;
    const Treffer &eerste = gezocht.treffers.front();
    const bool gelijk = eerste.kandidaat.soort == Soort::Gelijk || eerste.kandidaat.soort == Soort::Voornamen;
    return gelijk && !(eerste.korterInRegel && gezocht.voluitDichtbij);
}

} // namespace

QDebug operator<<(QDebug debug, const Kandidaat &kandidaat)
{
    static constexpr std::array<const char *, 8> soorten{"Gelijk",   "Voornamen", "Spelling",  "Woorden",
                                                         "Afstand1", "Afstand2",  "KorteVorm", "Achternaam"};
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Kandidaat(" << kandidaat.relatienummer << ", " << kandidaat.naam << ", " << kandidaat.rating
                    << ", " << kandidaat.geboortejaar << ", " << soorten[std::size_t(kandidaat.soort)] << ", regel "
                    << kandidaat.regel;
    if (!kandidaat.titel.isEmpty() || !kandidaat.federatie.isEmpty() || !kandidaat.sekse.isEmpty())
        debug << ", " << kandidaat.titel << ", " << kandidaat.federatie << ", " << kandidaat.sekse;
    debug << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const Kandidatenlijst &lijst)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Kandidatenlijst(" << lijst.kandidaten << ", voorgekozen " << lijst.voorgekozen << ')';
    return debug;
}

namespace {

// A sought name's surname letters, kept together by surname length so that
// the bounds run over contiguous memory.
struct Achternaamletters
{
    quint32 aanwezig = 0;
    int gezocht = 0;
    Histogram histogram{};
};

// Everything about the sought names, worked out once: a list line is folded
// once and then meets them through a hash and cheap bounds.
class Zoekindex
{
public:
    explicit Zoekindex(const QStringList &namen)
    {
        m_gezochten.reserve(std::size_t(namen.size()));
        QSet<QString> gezien;
        for (const QString &naam : namen) {
            if (gezien.contains(naam))
                continue;
            gezien.insert(naam);
            Gezocht &gezocht = m_gezochten.emplace_back();
            gezocht.naam = naam;
            gezocht.gevouwen.vouw(naam);
            gezocht.streng.vouw(naam, Gevouwennaam::Vouwing::Streng);
            for (const QStringView woord : GesorteerdeWoorden(gezocht.gevouwen))
                gezocht.woorden.append(woord.toString());
        }
        for (int i = 0; i < int(m_gezochten.size()); ++i) {
            Gezocht &gezocht = m_gezochten[std::size_t(i)];
            const Gevouwennaam &g = gezocht.gevouwen;
            if (g.woorden().isEmpty())
                continue; // a name without letters resembles nothing
            m_opWoorden.insert(Woordsleutel(g), i);
            const auto lengte = std::size_t(g.achternaam().size());
            if (lengte == 0)
                continue;
            const Letters letters(g.achternaam());
            if (m_opLengte.size() <= lengte)
                m_opLengte.resize(lengte + 1);
            m_opLengte[lengte].push_back({letters.aanwezig, i, letters.histogram});
        }
    }

    bool leeg() const { return m_opWoorden.isEmpty(); }
    std::vector<Gezocht> &gezochten() { return m_gezochten; }

    // The sought names a list line's folded name may be, and how closely.
    void zoekTreffers(const Gevouwennaam &regelnaam, QVarLengthArray<Regeltreffer, 8> &treffers) const
    {
        treffers.clear();
        const QStringView achternaam = regelnaam.achternaam();
        const auto lengte = std::size_t(achternaam.size());
        if (lengte > 0) {
            const Letters letters(achternaam);
            const std::size_t vanLengte = lengte > MaxAfstand ? lengte - MaxAfstand : 1;
            const std::size_t totLengte = std::min(lengte + MaxAfstand + 1, m_opLengte.size());
            for (std::size_t l = vanLengte; l < totLengte; ++l) {
                // Each length difference is an insertion or deletion, which moves one bin only.
                const int ruimte = 2 * MaxAfstand - int(l > lengte ? l - lengte : lengte - l);
                for (const Achternaamletters &ander : m_opLengte[l]) {
                    if (AantalBits(ander.aanwezig ^ letters.aanwezig) > ruimte
                        || Verschil(ander.histogram, letters.histogram) > ruimte)
                        continue;
                    const int i = ander.gezocht;
                    const Gezocht &gezocht = m_gezochten[std::size_t(i)];
                    const int afstand = Afstand(gezocht.gevouwen.achternaam(), achternaam);
                    if (afstand > MaxAfstand)
                        continue;
                    const auto voornamen =
                        VergelijkVoornamen(gezocht.gevouwen, regelnaam, MaxAfstand - afstand, afstand == 0);
                    if (!voornamen)
                        continue;
                    treffers.append(MaakTreffer(i, afstand, regelnaam, *voornamen));
                }
            }
        }

        const auto woordtreffers = m_opWoorden.equal_range(Woordsleutel(regelnaam));
        if (woordtreffers.first == woordtreffers.second)
            return;
        const QVarLengthArray<QStringView, 8> woorden = GesorteerdeWoorden(regelnaam);
        for (auto it = woordtreffers.first; it != woordtreffers.second; ++it) {
            if (!std::ranges::equal(m_gezochten[std::size_t(*it)].woorden, woorden))
                continue;
            const auto al = std::find_if(treffers.begin(), treffers.end(),
                                         [i = *it](const Regeltreffer &t) { return t.gezocht == i; });
            if (al == treffers.end())
                treffers.append({*it, Punten::Woorden, Soort::Woorden});
            else if (Punten::Woorden < al->punten)
                *al = {*it, Punten::Woorden, Soort::Woorden};
        }
    }

    // Gelijk and Voornamen treffers of the line named naam become Spelling where
    // the strict folding tells them apart; streng is the room to fold it in.
    void toetsSpelling(QStringView naam, Gevouwennaam &streng, QVarLengthArray<Regeltreffer, 8> &treffers) const
    {
        bool gevouwen = false;
        for (Regeltreffer &treffer : treffers) {
            if (treffer.soort != Soort::Gelijk && treffer.soort != Soort::Voornamen)
                continue;
            if (!gevouwen) {
                streng.vouw(naam, Gevouwennaam::Vouwing::Streng);
                gevouwen = true;
            }
            if (!StrengGelijk(m_gezochten[std::size_t(treffer.gezocht)].streng, streng)) {
                treffer.soort = Soort::Spelling;
                treffer.punten += Punten::Spelling;
            }
        }
    }

private:
    std::vector<Gezocht> m_gezochten;
    QMultiHash<quint64, int> m_opWoorden;
    std::vector<std::vector<Achternaamletters>> m_opLengte; // by the length of the surname
};

} // namespace

namespace {

// One search for the candidates of namen: a list line at a time, then the outcome.
class Kandidatenzoeking
{
public:
    explicit Kandidatenzoeking(const QStringList &namen)
        : m_namen(namen)
        , m_index(namen)
    { }

    // Nothing to look for: the list need not be read.
    bool leeg() const { return m_index.leeg(); }

    // A list line by its name field; maak(soort) gives it as a candidate.
    template<typename Maker> void bekijk(QStringView naam, const Maker &maak)
    {
        m_regelnaam.vouw(naam);
        if (m_regelnaam.woorden().isEmpty())
            return;
        m_index.zoekTreffers(m_regelnaam, m_treffers);
        m_index.toetsSpelling(naam, m_streng, m_treffers);
        for (const Regeltreffer &treffer : m_treffers)
            VoegToe(m_index.gezochten()[std::size_t(treffer.gezocht)], treffer, maak);
    }

    // What a search over the lines after this one's found, taken in as if this
    // search had gone on over them.
    void neemOver(Kandidatenzoeking &&latere)
    {
        std::vector<Gezocht> &gezochten = m_index.gezochten();
        for (std::size_t i = 0; i < gezochten.size(); ++i)
            VoegSamen(gezochten[i], std::move(latere.m_index.gezochten()[i]));
    }

    QHash<QString, Kandidatenlijst> kandidatenlijsten()
    {
        QHash<QString, Kandidatenlijst> uitkomst;
        for (const QString &naam : m_namen)
            uitkomst.insert(naam, {});
        for (Gezocht &gezocht : m_index.gezochten()) {
            Kandidatenlijst &kandidaten = uitkomst[gezocht.naam];
            for (Treffer &treffer : gezocht.treffers)
                kandidaten.kandidaten.append(std::move(treffer.kandidaat));
            if (IsVoorkiesbaar(gezocht))
                kandidaten.voorgekozen = 0;
        }
        return uitkomst;
    }

private:
    QStringList m_namen;
    Zoekindex m_index;
    Gevouwennaam m_regelnaam;
    Gevouwennaam m_streng;
    QVarLengthArray<Regeltreffer, 8> m_treffers;
};

// The search over the lines that loop hands over; fails when they are not all read.
Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidatenIn(const QStringList &namen, const Lijstlezing &loop)
{
    Kandidatenzoeking zoeking(namen);
    if (!zoeking.leeg()) {
        const Resultaat<void> gelezen = loop([&zoeking](QStringView regel, qsizetype regelnummer) {
            zoeking.bekijk(Naamveld(regel), [&](Soort soort) { return Regelkandidaat(regel, regelnummer, soort); });
            return true;
        });
        if (!gelezen)
            return gelezen.fout();
    }
    return zoeking.kandidatenlijsten();
}

} // namespace

Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidaten(QIODevice &lijst, const QStringList &namen)
{
    return ZoekKandidatenIn(namen, LezingVan(lijst));
}

Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidaten(const QString &pad, const QStringList &namen)
{
    return ZoekKandidatenIn(namen, LezingVan(pad));
}

namespace {

// Parts of the list searched side by side: FIDE's list has two million lines.
// Two at least, so that joining the parts is done, and tested, on every machine.
qsizetype Zoekdelen(qsizetype regels)
{
    const qsizetype draden = std::max<qsizetype>(2, std::thread::hardware_concurrency());
    return std::clamp<qsizetype>(regels / RegelsPerZoekdeel, 1, draden);
}

void ZoekIn(const Lijstzoeker &lijst, qsizetype van, qsizetype tot, Kandidatenzoeking &zoeking)
{
    for (qsizetype regel = van; regel < tot; ++regel) {
        zoeking.bekijk(lijst.naam(regel), [&](Soort soort) {
            Kandidaat kandidaat = lijst.kandidaat(regel);
            kandidaat.soort = soort;
            return kandidaat;
        });
    }
}

} // namespace

QHash<QString, Kandidatenlijst> ZoekKandidaten(const Lijstzoeker &lijst, const QStringList &namen)
{
    const qsizetype delen = Zoekdelen(lijst.regels());
    std::vector<Kandidatenzoeking> zoekingen;
    zoekingen.reserve(std::size_t(delen));
    for (qsizetype deel = 0; deel < delen; ++deel)
        zoekingen.emplace_back(namen);
    if (zoekingen.front().leeg())
        return zoekingen.front().kandidatenlijsten();

    // An exception (out of memory) may not end a thread: it travels to the caller.
    auto uitzonderingen = std::vector<std::exception_ptr>(std::size_t(delen));
    const auto zoekDeel = [&](qsizetype deel) {
        try {
            ZoekIn(lijst, lijst.regels() * deel / delen, lijst.regels() * (deel + 1) / delen,
                   zoekingen[std::size_t(deel)]);
        } catch (...) {
            uitzonderingen[std::size_t(deel)] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> draden;
        for (qsizetype deel = 1; deel < delen; ++deel)
            draden.emplace_back(zoekDeel, deel);
        zoekDeel(0);
    }
    for (const std::exception_ptr &uitzondering : uitzonderingen)
        if (uitzondering)
            std::rethrow_exception(uitzondering);
    for (qsizetype deel = 1; deel < delen; ++deel)
        zoekingen.front().neemOver(std::move(zoekingen[std::size_t(deel)]));
    return zoekingen.front().kandidatenlijsten();
}
