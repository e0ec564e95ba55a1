// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kandidaten.h"

#include "Ratinglijst.h"
#include "text/AnsiTekst.h"
#include "text/Invoerbestand.h"

#include <QDebug>
#include <QIODevice>
#include <QMultiHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Soort = Kandidaat::Soort;

constexpr int MaxAfstand = 2;

// Letters that Unicode does not decompose into a base letter.
QString Uitzondering(char16_t c)
{
    switch (c) {
    case u'\u00df': // ß
    case u'\u1e9e': // ẞ
        return QStringLiteral("ss");
    case u'\u00e6': // æ
    case u'\u00c6': return QStringLiteral("ae");
    case u'\u0153': // œ
    case u'\u0152': return QStringLiteral("oe");
    case u'\u00fe': // þ
    case u'\u00de': return QStringLiteral("th");
    case u'\u00f8': // ø
    case u'\u00d8': return QStringLiteral("o");
    case u'\u0142': // ł
    case u'\u0141': return QStringLiteral("l");
    case u'\u0111': // đ
    case u'\u0110':
    case u'\u00f0': // ð
    case u'\u00d0': return QStringLiteral("d");
    case u'\u0127': // ħ
    case u'\u0126': return QStringLiteral("h");
    case u'\u0167': // ŧ
    case u'\u0166': return QStringLiteral("t");
    case u'\u0131': // ı
        return QStringLiteral("i");
    default: return {};
    }
}

// One character without case and accents: compatibility decomposition, marks dropped.
QString VouwTeken(char16_t c)
{
    QString gevouwen = Uitzondering(c);
    if (gevouwen.isEmpty()) {
        gevouwen = QString(QChar(c)).normalized(QString::NormalizationForm_KD);
        gevouwen.removeIf([](QChar t) { return t.isMark(); });
    }
    for (QChar &t : gevouwen)
        t = t.toCaseFolded();
    return gevouwen;
}

// Names in the list are Windows-1252, so nearly every character falls in this table;
// decomposing each one per line would cost more than the rest of the search.
class Vouwtabel
{
public:
    Vouwtabel()
    {
        for (char16_t c = 0; c < m_tekens.size(); ++c)
            m_tekens[c] = VouwTeken(c);
    }
    QString Vouw(char16_t c) const { return c < m_tekens.size() ? m_tekens[c] : VouwTeken(c); }

private:
    std::array<QString, 0x300> m_tekens;
};

bool IsScheiding(char16_t c)
{
    if (c == u' ' || c == u'-')
        return true;
    if (c < 0x80)
        return QChar::isSpace(c);
    return c == u'\u00ad' || (c >= u'\u2010' && c <= u'\u2014') || QChar::isSpace(c);
}

// Letter counts in 32 bins. One edit changes at most two bins by one, so the sum
// of the differences is at most twice the edit distance; a full bin only lowers
// the sum, so the bound still holds.
using Histogram = std::array<quint8, 32>;

int Bak(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return c - u'a';
    if (c == u',')
        return 26;
    if (c >= u'0' && c <= u'9')
        return 27;
    return 28 + (c & 3);
}

int Verschil(const Histogram &a, const Histogram &b)
{
    int som = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        som += std::abs(a[i] - b[i]);
    return som;
}

quint64 Meng(quint64 x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb53a185ec8e5ULL;
    x ^= x >> 33;
    return x;
}

// A name folded two ways at once: as one string without blanks and hyphens (the
// comma stays, it marks the surname), and as its words for the order-free match.
struct Gevouwen
{
    std::u16string tekens;
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 8> woorden; // begin and length in tekens
    Histogram histogram{};
    quint32 aanwezig = 0; // bit per non-empty bin: a cheaper, weaker form of the histogram bound

    void Vouw(QStringView naam, const Vouwtabel &tabel)
    {
        tekens.clear();
        woorden.clear();
        qsizetype woordBegin = 0;
        const auto sluitWoord = [&] {
            const auto eind = qsizetype(tekens.size());
            if (eind > woordBegin)
                woorden.append({woordBegin, eind - woordBegin});
        };
        const auto voegToe = [&](char16_t c) {
            if (IsScheiding(c)) {
                sluitWoord();
                woordBegin = qsizetype(tekens.size());
            } else if (c == u',') {
                sluitWoord();
                tekens.push_back(c);
                woordBegin = qsizetype(tekens.size());
            } else {
                tekens.push_back(c);
            }
        };
        for (const QChar t : naam) {
            const char16_t c = t.unicode();
            if (c < 0x80)
                voegToe(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
            else
                for (const QChar v : tabel.Vouw(c))
                    voegToe(v.unicode());
        }
        sluitWoord();

        histogram.fill(0);
        for (const char16_t c : tekens) {
            quint8 &bak = histogram[std::size_t(Bak(c))];
            if (bak < 255)
                ++bak;
        }
        aanwezig = 0;
        for (std::size_t i = 0; i < histogram.size(); ++i)
            if (histogram[i] != 0)
                aanwezig |= 1u << i;
    }

    QStringView Woord(const std::pair<qsizetype, qsizetype> &grenzen) const
    {
        return QStringView(tekens).sliced(grenzen.first, grenzen.second);
    }

    // Equal for the same words in any order; a match is checked word by word.
    quint64 Woordsleutel() const
    {
        quint64 som = Meng(quint64(woorden.size()));
        for (const auto &grenzen : woorden)
            som += Meng(qHash(Woord(grenzen)));
        return som;
    }

    QVarLengthArray<QStringView, 8> GesorteerdeWoorden() const
    {
        QVarLengthArray<QStringView, 8> gesorteerd;
        for (const auto &grenzen : woorden)
            gesorteerd.append(Woord(grenzen));
        std::sort(gesorteerd.begin(), gesorteerd.end());
        return gesorteerd;
    }
};

// Levenshtein distance, capped at MaxAfstand + 1. Only cells within MaxAfstand of
// the diagonal can stay under the cap, so only those are computed.
int Afstand(QStringView a, QStringView b)
{
    constexpr int Grens = MaxAfstand + 1;
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > MaxAfstand)
        return Grens;
    QVarLengthArray<int, 64> vorige(m + 1);
    QVarLengthArray<int, 64> huidige(m + 1);
    for (qsizetype j = 0; j <= m; ++j)
        vorige[j] = int(std::min<qsizetype>(j, Grens));
    for (qsizetype i = 1; i <= n; ++i) {
        const qsizetype laag = std::max<qsizetype>(1, i - MaxAfstand);
        const qsizetype hoog = std::min<qsizetype>(m, i + MaxAfstand);
        huidige[laag - 1] = laag == 1 ? int(std::min<qsizetype>(i, Grens)) : Grens;
        int rijMinimum = huidige[laag - 1];
        for (qsizetype j = laag; j <= hoog; ++j) {
            const int vervanging = vorige[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            const int waarde = std::min({vervanging, vorige[j] + 1, huidige[j - 1] + 1, Grens});
            huidige[j] = waarde;
            rijMinimum = std::min(rijMinimum, waarde);
        }
        if (rijMinimum >= Grens)
            return Grens;
        if (hoog < m)
            huidige[hoog + 1] = Grens; // read as the cell above by the next row
        std::swap(vorige, huidige);
    }
    return vorige[m];
}

struct Gezocht
{
    QString naam;
    Gevouwen gevouwen;
    QStringList woorden; // sorted
    quint64 woordsleutel = 0;
    Kandidatenlijst uitkomst;
    qsizetype gelijk = 0; // Gelijk lines in the whole list, also those beyond the cap
};

void VoegToe(Gezocht &gezocht, Soort soort, qsizetype regelnummer, const QString &regel)
{
    if (soort == Soort::Gelijk)
        ++gezocht.gelijk;
    QList<Kandidaat> &lijst = gezocht.uitkomst.kandidaten;
    const auto plek = std::find_if(lijst.begin(), lijst.end(), [soort](const Kandidaat &k) { return k.soort > soort; });
    if (plek == lijst.end() && lijst.size() >= MaxKandidaten)
        return;
    const std::array<QString, 8> velden = RatingregelVelden(regel);
    lijst.insert(plek, Kandidaat{velden[0], velden[1], velden[4], velden[6], soort, regelnummer});
    if (lijst.size() > MaxKandidaten)
        lijst.removeLast();
}

} // namespace

QDebug operator<<(QDebug debug, const Kandidaat &kandidaat)
{
    static constexpr std::array<const char *, 4> soorten{"Gelijk", "Woorden", "Afstand1", "Afstand2"};
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Kandidaat(" << kandidaat.relatienummer << ", " << kandidaat.naam << ", " << kandidaat.rating
                    << ", " << kandidaat.geboortejaar << ", " << soorten[std::size_t(kandidaat.soort)] << ", regel "
                    << kandidaat.regel << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const Kandidatenlijst &lijst)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Kandidatenlijst(" << lijst.kandidaten << ", voorgekozen " << lijst.voorgekozen << ')';
    return debug;
}

namespace {

// Everything about the sought names, worked out once: a list line is folded
// once and then meets them through hashes and cheap bounds.
class Zoekindex
{
public:
    Zoekindex(const QStringList &namen, const Vouwtabel &tabel)
    {
        m_gezochten.reserve(std::size_t(namen.size()));
        QSet<QString> gezien;
        for (const QString &naam : namen) {
            if (gezien.contains(naam))
                continue;
            gezien.insert(naam);
            Gezocht &gezocht = m_gezochten.emplace_back();
            gezocht.naam = naam;
            gezocht.gevouwen.Vouw(naam, tabel);
            for (const QStringView woord : gezocht.gevouwen.GesorteerdeWoorden())
                gezocht.woorden.append(woord.toString());
            gezocht.woordsleutel = gezocht.gevouwen.Woordsleutel();
        }
        for (int i = 0; i < int(m_gezochten.size()); ++i) {
            const Gezocht &gezocht = m_gezochten[std::size_t(i)];
            const Gevouwen &g = gezocht.gevouwen;
            if (g.tekens.empty())
                continue; // a name without letters resembles nothing
            m_opTekens.insert(qHash(QStringView(g.tekens)), i);
            m_opWoorden.insert(gezocht.woordsleutel, i);
            if (m_opLengte.size() <= g.tekens.size())
                m_opLengte.resize(g.tekens.size() + 1);
            m_opLengte[g.tekens.size()].push_back(i);
        }
    }

    bool leeg() const { return m_opLengte.empty(); }
    std::vector<Gezocht> &gezochten() { return m_gezochten; }

    // The sought names a list line's folded name may be, and how closely.
    void Treffers(const Gevouwen &regelnaam, QVarLengthArray<std::pair<int, Soort>, 8> &treffers) const
    {
        const auto alGetroffen = [&treffers](int i) {
            return std::any_of(treffers.cbegin(), treffers.cend(), [i](const auto &t) { return t.first == i; });
        };
        treffers.clear();
        const std::u16string &tekens = regelnaam.tekens;
        const QStringView tekensView(tekens);
        const auto gelijken = m_opTekens.equal_range(qHash(tekensView));
        for (auto it = gelijken.first; it != gelijken.second; ++it)
            if (m_gezochten[std::size_t(*it)].gevouwen.tekens == tekens)
                treffers.append({*it, Soort::Gelijk});

        const auto woordtreffers = m_opWoorden.equal_range(regelnaam.Woordsleutel());
        if (woordtreffers.first != woordtreffers.second) {
            const QVarLengthArray<QStringView, 8> woorden = regelnaam.GesorteerdeWoorden();
            for (auto it = woordtreffers.first; it != woordtreffers.second; ++it)
                if (!alGetroffen(*it) && std::ranges::equal(m_gezochten[std::size_t(*it)].woorden, woorden))
                    treffers.append({*it, Soort::Woorden});
        }

        const std::size_t lengte = tekens.size();
        const std::size_t vanLengte = lengte > MaxAfstand ? lengte - MaxAfstand : 0;
        const std::size_t totLengte = std::min(lengte + MaxAfstand + 1, m_opLengte.size());
        for (std::size_t l = vanLengte; l < totLengte; ++l) {
            // Each length difference is an insertion or deletion, which moves one bin only.
            const int ruimte = 2 * MaxAfstand - int(l > lengte ? l - lengte : lengte - l);
            for (const int i : m_opLengte[l]) {
                const Gevouwen &g = m_gezochten[std::size_t(i)].gevouwen;
                if (std::popcount(g.aanwezig ^ regelnaam.aanwezig) > ruimte
                    || Verschil(g.histogram, regelnaam.histogram) > ruimte)
                    continue;
                const int afstand = Afstand(QStringView(g.tekens), tekensView);
                if (afstand > 0 && afstand <= MaxAfstand && !alGetroffen(i))
                    treffers.append({i, afstand == 1 ? Soort::Afstand1 : Soort::Afstand2});
            }
        }
    }

private:
    std::vector<Gezocht> m_gezochten;
    QMultiHash<size_t, int> m_opTekens;
    QMultiHash<quint64, int> m_opWoorden;
    std::vector<std::vector<int>> m_opLengte;
};

} // namespace

QHash<QString, Kandidatenlijst> ZoekKandidaten(QIODevice &lijst, const QStringList &namen)
{
    static const Vouwtabel tabel;
    Zoekindex index(namen, tabel);

    AnsiRegellezer lezer(lijst, Lijstgrenzen);
    Gevouwen regelnaam;
    QVarLengthArray<std::pair<int, Soort>, 8> treffers;
    qsizetype regelnummer = 0;
    while (!index.leeg() && !lezer.Eof()) {
        const QString regel = lezer.LeesRegel();
        if (lezer.Mislukt())
            break;
        ++regelnummer;
        const qsizetype naamBegin = regel.indexOf(u';') + 1;
        if (naamBegin == 0)
            continue;
        qsizetype naamEinde = regel.indexOf(u';', naamBegin);
        if (naamEinde < 0)
            naamEinde = regel.size();
        regelnaam.Vouw(QStringView(regel).sliced(naamBegin, naamEinde - naamBegin), tabel);
        if (regelnaam.tekens.empty())
            continue;
        index.Treffers(regelnaam, treffers);
        for (const auto &[i, soort] : treffers)
            VoegToe(index.gezochten()[std::size_t(i)], soort, regelnummer, regel);
    }

    QHash<QString, Kandidatenlijst> uitkomst;
    for (const QString &naam : namen)
        uitkomst.insert(naam, {});
    for (Gezocht &gezocht : index.gezochten()) {
        if (gezocht.gelijk == 1)
            gezocht.uitkomst.voorgekozen = 0; // Gelijk lines stand first
        uitkomst[gezocht.naam] = std::move(gezocht.uitkomst);
    }
    return uitkomst;
}

Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidaten(const QString &pad, const QStringList &namen)
{
    const auto lijst = OpenInvoerbestand(pad, Lijstgrenzen.maxBytes);
    if (!lijst)
        return lijst.fout();
    return ZoekKandidaten(**lijst, namen);
}
