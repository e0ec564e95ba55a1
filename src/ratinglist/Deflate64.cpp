// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Deflate64.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

// Thrown inside the decoder only; Inflate64 returns its reason.
struct Streamfout
{
    const char16_t *reden;
};

constexpr Streamfout Beschadigd{u"beschadigde Deflate64-gegevens"};
constexpr Streamfout TeKort{u"Deflate64-gegevens houden te vroeg op"};
constexpr Streamfout Leesfout{u"Deflate64-gegevens niet te lezen"};
constexpr Streamfout Afgebroken{u"uitpakken afgebroken"};

constexpr qsizetype Venstergrootte = 64 * 1024;
constexpr qsizetype Invoerbuffer = 16 * 1024;
constexpr int LangsteCode = 15;
constexpr int EindeBlok = 256;
constexpr int AantalLetters = 288; // literal/length symbols, 286 and 287 only fill the fixed code
constexpr int AantalAfstanden = 32;

struct Basis
{
    quint32 waarde;
    int extraBits;
};

// Length symbols 257 to 285. The last one is where Deflate64 differs: any
// length from 3 up to 65538 instead of just 258.
constexpr std::array<Basis, 29> Lengtes{{
    {3, 0},  {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 1}, {13, 1},
    {15, 1}, {17, 1}, {19, 2}, {23, 2},  {27, 2},  {31, 2},  {35, 3},  {43, 3},  {51, 3}, {59, 3},
    {67, 4}, {83, 4}, {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5}, {3, 16},
}};

// Distance symbols 0 to 31; the last two reach into the second half of the 64 KiB window.
constexpr std::array<Basis, AantalAfstanden> Afstanden{{
    {1, 0},     {2, 0},     {3, 0},     {4, 0},      {5, 1},      {7, 1},      {9, 2},      {13, 2},
    {17, 3},    {25, 3},    {33, 4},    {49, 4},     {65, 5},     {97, 5},     {129, 6},    {193, 6},
    {257, 7},   {385, 7},   {513, 8},   {769, 8},    {1025, 9},   {1537, 9},   {2049, 10},  {3073, 10},
    {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12}, {16385, 13}, {24577, 13}, {32769, 14}, {49153, 14},
}};

// The order in which a dynamic block sends the lengths of the code-length code.
constexpr std::array<int, 19> Codelengtevolgorde{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A canonical Huffman code, known from the code length of every symbol alone:
// the codes of one length are consecutive numbers, handed out in symbol order.
// So the number of codes per length and the symbols in code order are all
// decoding needs.
struct Huffmancode
{
    enum class Vorm { Volledig, Onvolledig, Overvol };

    Vorm bouw(std::span<const quint8> lengtes)
    {
        aantalPerLengte.fill(0);
        aantalCodes = 0;
        for (const quint8 lengte : lengtes) {
            if (lengte != 0) {
                ++aantalPerLengte[lengte];
                ++aantalCodes;
            }
        }
        // Each length doubles the codes still free; more codes than that cannot be told apart.
        int vrij = 1;
        langste = 0;
        for (int lengte = 1; lengte <= LangsteCode; ++lengte) {
            vrij = vrij * 2 - aantalPerLengte[lengte];
            if (vrij < 0)
                return Vorm::Overvol;
            if (aantalPerLengte[lengte] != 0)
                langste = lengte;
        }
        std::array<int, LangsteCode + 1> volgende{};
        for (int lengte = 2; lengte <= LangsteCode; ++lengte)
            volgende[lengte] = volgende[lengte - 1] + aantalPerLengte[lengte - 1];
        for (std::size_t symbool = 0; symbool < lengtes.size(); ++symbool) {
            if (lengtes[symbool] != 0)
                symbolen[volgende[lengtes[symbool]]++] = quint16(symbool);
        }
        return vrij == 0 ? Vorm::Volledig : Vorm::Onvolledig;
    }

    std::array<int, LangsteCode + 1> aantalPerLengte{};
    std::array<quint16, AantalLetters> symbolen{};
    int aantalCodes = 0;
    int langste = 0;
};

// Pulls bits through lees and pushes bytes to schrijf, block by block; every
// fault ends it as a thrown Streamfout.
class Inflater
{
public:
    Inflater(const std::function<qint64(char *, qint64)> &lees,
             const std::function<bool(const char *, qint64)> &schrijf)
        : m_lees(lees)
        , m_schrijf(schrijf)
        , m_invoer(Invoerbuffer)
        , m_venster(Venstergrootte)
    {
        std::array<quint8, AantalLetters> letters{};
        std::fill(letters.begin(), letters.begin() + 144, quint8(8));
        std::fill(letters.begin() + 144, letters.begin() + 256, quint8(9));
        std::fill(letters.begin() + 256, letters.begin() + 280, quint8(7));
        std::fill(letters.begin() + 280, letters.end(), quint8(8));
        m_vasteLetters.bouw(letters);
        std::array<quint8, AantalAfstanden> afstanden{};
        afstanden.fill(5);
        m_vasteAfstanden.bouw(afstanden);
    }

    void pakUit()
    {
        bool laatste = false;
        while (!laatste) {
            laatste = bits(1) == 1;
            switch (bits(2)) {
            case 0: opgeslagen(); break;
            case 1: gecodeerd(m_vasteLetters, m_vasteAfstanden); break;
            case 2: eigenCodes(); break;
            default: throw Beschadigd;
            }
        }
        lever();
    }

private:
    quint8 volgendeByte()
    {
        if (m_invoerPositie == m_invoerEinde) {
            const qint64 gelezen = m_lees(m_invoer.data(), qint64(m_invoer.size()));
            if (gelezen == 0)
                throw TeKort;
            if (gelezen < 0 || gelezen > qint64(m_invoer.size()))
                throw Leesfout;
            m_invoerPositie = 0;
            m_invoerEinde = qsizetype(gelezen);
        }
        return quint8(m_invoer[m_invoerPositie++]);
    }

    // The next aantal (at most 16) bits, the first one read as the lowest.
    quint32 bits(int aantal)
    {
        while (m_bitsInBuffer < aantal) {
            m_bitbuffer |= quint32(volgendeByte()) << m_bitsInBuffer;
            m_bitsInBuffer += 8;
        }
        const quint32 waarde = m_bitbuffer & ((quint32(1) << aantal) - 1);
        m_bitbuffer >>= aantal;
        m_bitsInBuffer -= aantal;
        return waarde;
    }

    // Huffman codes arrive from their first bit on, so the code read so far is
    // compared with the range of codes of each length in turn.
    int leesSymbool(const Huffmancode &code)
    {
        int gelezen = 0;
        int eersteCode = 0;
        int eersteSymbool = 0;
        for (int lengte = 1; lengte <= code.langste; ++lengte) {
            gelezen = (gelezen << 1) | int(bits(1));
            const int aantal = code.aantalPerLengte[lengte];
            if (gelezen - eersteCode < aantal)
                return code.symbolen[eersteSymbool + gelezen - eersteCode];
            eersteSymbool += aantal;
            eersteCode = (eersteCode + aantal) << 1;
        }
        throw Beschadigd; // a code left free in an incomplete set
    }

    void uit(char teken)
    {
        m_venster[m_vensterPositie++] = teken;
        ++m_totaal;
        if (m_vensterPositie == Venstergrootte)
            lever();
    }

    // The window doubles as the output buffer: it is handed over whenever it is
    // full and at the end, and what was handed over stays behind for later copies.
    void lever()
    {
        if (m_vensterPositie > 0 && !m_schrijf(m_venster.data(), m_vensterPositie))
            throw Afgebroken;
        if (m_vensterPositie == Venstergrootte)
            m_vensterPositie = 0;
    }

    void kopieer(quint32 lengte, quint32 afstand)
    {
        if (afstand > m_totaal)
            throw Beschadigd;
        // Byte by byte, since a copy may overlap what it writes (a distance shorter than the length repeats).
        for (; lengte > 0; --lengte)
            uit(m_venster[std::size_t(m_vensterPositie + Venstergrootte - qsizetype(afstand)) % m_venster.size()]);
    }

    void opgeslagen()
    {
        bits(m_bitsInBuffer % 8); // the length starts on a byte boundary
        const quint32 lengte = bits(16);
        if ((lengte ^ bits(16)) != 0xFFFF)
            throw Beschadigd;
        for (quint32 i = 0; i < lengte; ++i)
            uit(char(bits(8)));
    }

    void gecodeerd(const Huffmancode &letters, const Huffmancode &afstanden)
    {
        for (;;) {
            const int symbool = leesSymbool(letters);
            if (symbool < EindeBlok) {
                uit(char(symbool));
                continue;
            }
            if (symbool == EindeBlok)
                return;
            const std::size_t lengtecode = std::size_t(symbool - EindeBlok - 1);
            if (lengtecode >= Lengtes.size())
                throw Beschadigd;
            const quint32 lengte = Lengtes[lengtecode].waarde + bits(Lengtes[lengtecode].extraBits);
            const Basis &afstand = Afstanden[std::size_t(leesSymbool(afstanden))];
            kopieer(lengte, afstand.waarde + bits(afstand.extraBits));
        }
    }

    void eigenCodes()
    {
        const int aantalLetters = int(bits(5)) + 257;
        const int aantalAfstanden = int(bits(5)) + 1;
        const int aantalCodelengtes = int(bits(4)) + 4;
        if (aantalLetters > 286)
            throw Beschadigd;

        std::array<quint8, Codelengtevolgorde.size()> codelengtes{};
        for (int i = 0; i < aantalCodelengtes; ++i)
            codelengtes[std::size_t(Codelengtevolgorde[std::size_t(i)])] = quint8(bits(3));
        Huffmancode codelengtecode;
        if (codelengtecode.bouw(codelengtes) != Huffmancode::Vorm::Volledig)
            throw Beschadigd;

        // One run of lengths for both codes: a repeat may carry on from the
        // literal/length code into the distance code.
        std::array<quint8, 286 + AantalAfstanden> lengtes{};
        const int totaal = aantalLetters + aantalAfstanden;
        int gevuld = 0;
        while (gevuld < totaal) {
            const int symbool = leesSymbool(codelengtecode);
            if (symbool < 16) {
                lengtes[std::size_t(gevuld++)] = quint8(symbool);
                continue;
            }
            quint8 lengte = 0;
            int herhaling = 0;
            if (symbool == 16) {
                if (gevuld == 0)
                    throw Beschadigd;
                lengte = lengtes[std::size_t(gevuld - 1)];
                herhaling = 3 + int(bits(2));
            } else if (symbool == 17) {
                herhaling = 3 + int(bits(3));
            } else {
                herhaling = 11 + int(bits(7));
            }
            if (herhaling > totaal - gevuld)
                throw Beschadigd;
            std::fill_n(lengtes.begin() + gevuld, herhaling, lengte);
            gevuld += herhaling;
        }

        // Without a code for the end of the block, the block could never end.
        if (lengtes[EindeBlok] == 0)
            throw Beschadigd;
        Huffmancode letters;
        if (letters.bouw(std::span(lengtes).first(std::size_t(aantalLetters))) != Huffmancode::Vorm::Volledig)
            throw Beschadigd;
        // The distance code may fall short in two ways only: no code at all
        // (a block of literals), or a single code, which is sent as one bit.
        Huffmancode afstanden;
        const Huffmancode::Vorm vorm =
            afstanden.bouw(std::span(lengtes).subspan(std::size_t(aantalLetters), std::size_t(aantalAfstanden)));
        const bool magOnvolledig = afstanden.aantalCodes == 0 || (afstanden.aantalCodes == 1 && afstanden.langste == 1);
        if (vorm == Huffmancode::Vorm::Overvol || (vorm == Huffmancode::Vorm::Onvolledig && !magOnvolledig))
            throw Beschadigd;
        gecodeerd(letters, afstanden);
    }

    const std::function<qint64(char *, qint64)> &m_lees;
    const std::function<bool(const char *, qint64)> &m_schrijf;
    std::vector<char> m_invoer;
    qsizetype m_invoerPositie = 0;
    qsizetype m_invoerEinde = 0;
    quint32 m_bitbuffer = 0;
    int m_bitsInBuffer = 0;
    std::vector<char> m_venster;
    qsizetype m_vensterPositie = 0;
    quint64 m_totaal = 0; // bytes decoded so far: how far back a distance may reach
    Huffmancode m_vasteLetters;
    Huffmancode m_vasteAfstanden;
};

} // namespace

Resultaat<void> Inflate64(const std::function<qint64(char *, qint64)> &lees,
                          const std::function<bool(const char *, qint64)> &schrijf)
{
    try {
        Inflater(lees, schrijf).pakUit();
    } catch (const Streamfout &fout) {
        return Mislukt(QString::fromUtf16(fout.reden));
    }
    return {};
}
