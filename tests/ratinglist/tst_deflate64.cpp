// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Deflate64.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>
#define ZLIB_CONST // next_in takes a const pointer
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace {

enum class Maker { Zevenzip, Zlib };

// What a stream must show for its row to test what its name says.
enum class Kenmerk {
    Geen,
    AlleenDeflate64, // plain Deflate cannot read it: it uses the distance codes 30 and 31
    Opgeslagen, // input bytes stand in it as they are: a stored block
};

const QString Beschadigd = u"beschadigde Deflate64-gegevens"_qs;
const QString TeKort = u"Deflate64-gegevens houden te vroeg op"_qs;

struct Uitkomst
{
    QString reden;
    QByteArray uitvoer;
    qint64 grootsteStuk = 0;
};

// Hands the stream over in odd pieces, so that refills fall in the middle of codes.
Uitkomst PakUit(const QByteArray &stroom)
{
    Uitkomst uitkomst;
    qsizetype gelezen = 0;
    uitkomst.reden =
        Inflate64(
            [&](char *buffer, qint64 ruimte) {
                const qsizetype stuk = std::min({qsizetype(ruimte), qsizetype(777), stroom.size() - gelezen});
                std::memcpy(buffer, stroom.constData() + gelezen, std::size_t(stuk));
                gelezen += stuk;
                return qint64(stuk);
            },
            [&](const char *bytes, qint64 aantal) {
                uitkomst.uitvoer.append(bytes, qsizetype(aantal));
                uitkomst.grootsteStuk = std::max(uitkomst.grootsteStuk, aantal);
                return true;
            })
            .reden();
    return uitkomst;
}

QByteArray Willekeurig(qsizetype lengte, quint32 zaad, char laagste = 0, int soorten = 256)
{
    QRandomGenerator generator(zaad);
    QByteArray bytes(lengte, '\0');
    for (char &byte : bytes)
        byte = char(laagste + int(generator.bounded(soorten)));
    return bytes;
}

QByteArray Tekst(qsizetype lengte)
{
    const std::array<QByteArray, 10> woorden{"ronde ", "wit ",    "zwart ", "wint ",   "remise ",
                                             "tegen ", "rating ", "bord ",  "speler ", "uitslag\n"};
    QRandomGenerator generator(7);
    QByteArray tekst;
    while (tekst.size() < lengte)
        tekst += woorden[generator.bounded(quint32(woorden.size()))];
    return tekst;
}

// The raw stream of the single member that 7-Zip makes of inhoud with
// Deflate64; a failure is the test's (see HULP).
void Deflate64Van7zz(const QByteArray &inhoud, QByteArray &stroom)
{
    QTemporaryDir map;
    HULP(Maak(map.path(), {{u"uit.zip"_qs, Zipbytes7zz({{u"inhoud"_qs, inhoud}})}}));

    int fout = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archief(
        zip_open(QFile::encodeName(map.filePath(u"uit.zip"_qs)).constData(), ZIP_RDONLY, &fout), &zip_discard);
    QVERIFY(archief != nullptr);
    zip_stat_t stat;
    QCOMPARE(zip_stat_index(archief.get(), 0, 0, &stat), 0);
    // 7-Zip stores a member that does not shrink, which would test nothing here.
    QCOMPARE(stat.comp_method, ZIP_CM_DEFLATE64);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> lid(zip_fopen_index(archief.get(), 0, ZIP_FL_COMPRESSED),
                                                                 &zip_fclose);
    QVERIFY(lid != nullptr);
    stroom.resize(qsizetype(stat.comp_size));
    QCOMPARE(zip_fread(lid.get(), stroom.data(), stat.comp_size), zip_int64_t(stat.comp_size));
}

// Raw Deflate without header, as zlib writes it.
QByteArray DeflateVanZlib(const QByteArray &inhoud)
{
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray stroom(qsizetype(deflateBound(&z, uLong(inhoud.size()))), '\0');
    z.next_in = reinterpret_cast<const Bytef *>(inhoud.constData());
    z.avail_in = uInt(inhoud.size());
    z.next_out = reinterpret_cast<Bytef *>(stroom.data());
    z.avail_out = uInt(stroom.size());
    const bool klaar = deflate(&z, Z_FINISH) == Z_STREAM_END;
    stroom.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return klaar ? stroom : QByteArray();
}

// Whether zlib's plain Deflate reader gives inhoud back from stroom.
bool ZlibLeest(const QByteArray &stroom, const QByteArray &inhoud)
{
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    QByteArray uitvoer(inhoud.size() + 1, '\0');
    z.next_in = reinterpret_cast<const Bytef *>(stroom.constData());
    z.avail_in = uInt(stroom.size());
    z.next_out = reinterpret_cast<Bytef *>(uitvoer.data());
    z.avail_out = uInt(uitvoer.size());
    const bool klaar = inflate(&z, Z_FINISH) == Z_STREAM_END;
    uitvoer.resize(qsizetype(z.total_out));
    inflateEnd(&z);
    return klaar && uitvoer == inhoud;
}

// Writes a raw stream bit by bit: fields from their lowest bit on, Huffman
// codes from their first (highest) bit on.
class Bitschrijver
{
public:
    void Veld(quint32 waarde, int bits)
    {
        for (int i = 0; i < bits; ++i)
            Bit((waarde >> i) & 1);
    }
    void Code(quint32 code, int lengte)
    {
        for (int i = lengte - 1; i >= 0; --i)
            Bit((code >> i) & 1);
    }
    // A symbol of the fixed literal/length code.
    void Letter(int symbool)
    {
        if (symbool < 144)
            Code(quint32(0x30 + symbool), 8);
        else if (symbool < 256)
            Code(quint32(0x190 + symbool - 144), 9);
        else if (symbool < 280)
            Code(quint32(symbool - 256), 7);
        else
            Code(quint32(0xC0 + symbool - 280), 8);
    }
    void VastBlok(bool laatste)
    {
        Veld(laatste, 1);
        Veld(1, 2);
    }
    void OpgeslagenBlok(const QByteArray &inhoud, bool laatste, quint32 nlen)
    {
        Veld(laatste, 1);
        Veld(0, 2);
        m_vrij = 0;
        Veld(quint32(inhoud.size()), 16);
        Veld(nlen, 16);
        m_bytes += inhoud;
    }
    void OpgeslagenBlok(const QByteArray &inhoud, bool laatste)
    {
        OpgeslagenBlok(inhoud, laatste, ~quint32(inhoud.size()) & 0xFFFF);
    }
    // The start of a final dynamic block. Its code-length code gives the
    // symbols 0 to 12 four bits and 13 to 18 five, so any length or repeat can be sent.
    void EigenBegin(int aantalLetters, int aantalAfstanden)
    {
        Veld(1, 1);
        Veld(2, 2);
        Veld(quint32(aantalLetters - 257), 5);
        Veld(quint32(aantalAfstanden - 1), 5);
        Veld(19 - 4, 4);
        for (const int symbool : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15})
            Veld(symbool <= 12 ? 4 : 5, 3);
    }
    // One symbol of that code-length code, with the extra bits of a repeat.
    void Codelengte(int symbool, quint32 extra = 0)
    {
        if (symbool <= 12)
            Code(quint32(symbool), 4);
        else
            Code(quint32(0b11010 + symbool - 13), 5);
        if (symbool >= 16)
            Veld(extra, symbool == 16 ? 2 : symbool == 17 ? 3 : 7);
    }
    // A whole dynamic block header: every symbol gets its length from lengtes,
    // 0 when absent; distance symbols follow the literal/length ones.
    void EigenKop(const QMap<int, int> &lengtes, int aantalLetters, int aantalAfstanden)
    {
        EigenBegin(aantalLetters, aantalAfstanden);
        for (int symbool = 0; symbool < aantalLetters + aantalAfstanden; ++symbool)
            Codelengte(lengtes.value(symbool));
    }
    QByteArray Bytes() const { return m_bytes; }

private:
    void Bit(quint32 bit)
    {
        if (m_vrij == 0) {
            m_bytes.append('\0');
            m_vrij = 8;
        }
        m_bytes.back() = char(m_bytes.back() | char(bit << (8 - m_vrij)));
        --m_vrij;
    }

    QByteArray m_bytes;
    int m_vrij = 0; // bits still free in the last byte
};

// 'a', then a copy of the given length symbol and extra bits from distance symbol
// afstandcode with its extra bits, in one final fixed block.
QByteArray AMetKopie(int lengtesymbool, quint32 lengteExtra, int lengteBits, int afstandcode, quint32 afstandExtra,
                     int afstandBits)
{
    Bitschrijver s;
    s.VastBlok(true);
    s.Letter('a');
    s.Letter(lengtesymbool);
    s.Veld(lengteExtra, lengteBits);
    s.Code(quint32(afstandcode), 5);
    s.Veld(afstandExtra, afstandBits);
    s.Letter(256);
    return s.Bytes();
}

// The header of a final dynamic block with 258 literal/length and 2 distance
// symbols, the first distance symbol being 258.
QByteArray EigenBlok(const QMap<int, int> &lengtes)
{
    Bitschrijver s;
    s.EigenKop(lengtes, 258, 2);
    return s.Bytes();
}

} // namespace

Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(Kenmerk)

class TstDeflate64 : public QObject
{
    Q_OBJECT

private:
    QByteArray m_tekststroom; // a few KiB of text through 7-Zip, starting with a dynamic block

private Q_SLOTS:
    void initTestCase()
    {
        ALLEEN_OP_LINUX(Waarom::Geen7zz);
        HULP(Deflate64Van7zz(Tekst(4000), m_tekststroom));
        // The rows that flip header bits take the first block to be dynamic.
        QCOMPARE((m_tekststroom[0] >> 1) & 3, 2);
    }

    void uitpakken_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<Maker>("maker");
        QTest::addColumn<Kenmerk>("kenmerk");

        // 7-Zip stores an empty member, so zlib makes the empty stream.
        QTest::newRow("empty file") << QByteArray() << Maker::Zlib << Kenmerk::Geen;
        QTest::newRow("a few bytes") << QByteArray("abababababababababababab") << Maker::Zevenzip << Kenmerk::Geen;
        QTest::newRow("text of a few KiB") << Tekst(4000) << Maker::Zevenzip << Kenmerk::Geen;
        const QByteArray blok = Willekeurig(40 * 1024, 1, 'a', 26);
        QTest::newRow("40 KiB of letters twice: distances beyond 32 KiB")
            << blok + blok << Maker::Zevenzip << Kenmerk::AlleenDeflate64;
        // 7-Zip never sends length code 285 with its 16 extra bits (plain
        // Deflate reads this stream alike), so this row shows long runs only;
        // those extra bits are in vormen().
        QTest::newRow("200 KiB of one byte") << QByteArray(200 * 1024, 'x') << Maker::Zevenzip << Kenmerk::Geen;
        // Text behind the random bytes makes the member shrink, so 7-Zip keeps Deflate64.
        QTest::newRow("random bytes in stored blocks")
            << Willekeurig(100 * 1024, 2) + Tekst(100 * 1024) << Maker::Zevenzip << Kenmerk::Opgeslagen;
        QTest::newRow("plain Deflate by zlib") << Tekst(4000) << Maker::Zlib << Kenmerk::Geen;
    }
    void uitpakken()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(Maker, maker);
        QFETCH(Kenmerk, kenmerk);

        QByteArray stroom;
        if (maker == Maker::Zevenzip) {
            HULP(Deflate64Van7zz(inhoud, stroom));
        } else {
            stroom = DeflateVanZlib(inhoud);
            QVERIFY(!stroom.isEmpty());
        }
        if (kenmerk == Kenmerk::Opgeslagen)
            QVERIFY(stroom.contains(inhoud.mid(1000, 1000)));
        if (kenmerk == Kenmerk::AlleenDeflate64)
            QVERIFY2(!ZlibLeest(stroom, inhoud), "plain Deflate reads it too, so no Deflate64 distance was used");

        const Uitkomst uitkomst = PakUit(stroom);
        QCOMPARE(uitkomst.reden, QString());
        QCOMPARE(uitkomst.uitvoer, inhoud);
        QVERIFY(uitkomst.grootsteStuk <= 64 * 1024);
    }

    // Corners of the format that 7-Zip does not reach, in streams written bit by bit.
    void vormen_data()
    {
        QTest::addColumn<QByteArray>("stroom");
        QTest::addColumn<QByteArray>("verwacht");

        QTest::newRow("length code 285 with 16 extra bits: 65538 bytes")
            << AMetKopie(285, 0xFFFF, 16, 0, 0, 0) << QByteArray(1 + 65538, 'a');

        const QByteArray verleden = Willekeurig(64 * 1024, 3);
        Bitschrijver venster;
        venster.OpgeslagenBlok(verleden.first(40000), false);
        venster.OpgeslagenBlok(verleden.sliced(40000), false);
        venster.VastBlok(true);
        venster.Letter(257);
        venster.Code(31, 5);
        venster.Veld(16383, 14);
        venster.Letter(256);
        QTest::newRow("distance code 31 reaches back the whole 64 KiB")
            << venster.Bytes() << verleden + verleden.first(3);

        // Literal/length code: 257 (length 3) gets "0", 'a' "10", the end of the block "11".
        Bitschrijver enkel;
        enkel.EigenKop({{'a', 2}, {256, 2}, {257, 1}, {258, 1}}, 258, 2);
        enkel.Code(0b10, 2);
        enkel.Code(0b0, 1);
        enkel.Code(0b0, 1);
        enkel.Code(0b11, 2);
        QTest::newRow("a single distance code of one bit") << enkel.Bytes() << QByteArray("aaaa");

        Bitschrijver letters;
        letters.EigenKop({{'a', 1}, {256, 1}}, 257, 1);
        letters.Code(0b0, 1);
        letters.Code(0b0, 1);
        letters.Code(0b1, 1);
        QTest::newRow("no distance code, literals only") << letters.Bytes() << QByteArray("aa");
    }
    void vormen()
    {
        QFETCH(QByteArray, stroom);
        QFETCH(QByteArray, verwacht);

        const Uitkomst uitkomst = PakUit(stroom);
        QCOMPARE(uitkomst.reden, QString());
        QCOMPARE(uitkomst.uitvoer, verwacht);
    }

    void beschadigd_data()
    {
        QTest::addColumn<QByteArray>("stroom");
        QTest::addColumn<QString>("reden");

        QTest::newRow("no input") << QByteArray() << TeKort;
        QTest::newRow("truncated stream") << m_tekststroom.first(m_tekststroom.size() / 2) << TeKort;
        QByteArray teVeelLetters = m_tekststroom;
        teVeelLetters[0] = char(teVeelLetters[0] | 0xF8);
        QTest::newRow("header bits flipped: 288 literal/length codes") << teVeelLetters << Beschadigd;
        QByteArray bloktype3 = m_tekststroom;
        bloktype3[0] = char(bloktype3[0] | 0x06);
        QTest::newRow("block type 3") << bloktype3 << Beschadigd;
        QTest::newRow("distance reaches before the start of the output") << AMetKopie(257, 0, 0, 1, 0, 0) << Beschadigd;
        Bitschrijver nlen;
        nlen.OpgeslagenBlok("abc", true, 0xFFFC ^ 0x0100);
        QTest::newRow("stored block whose LEN and NLEN disagree") << nlen.Bytes() << Beschadigd;
        Bitschrijver symbool286;
        symbool286.VastBlok(true);
        symbool286.Letter(286);
        QTest::newRow("symbol 286 in a fixed block") << symbool286.Bytes() << Beschadigd;

        Bitschrijver teVeel;
        teVeel.EigenKop({{'a', 1}, {256, 1}}, 287, 1);
        QTest::newRow("287 literal/length codes") << teVeel.Bytes() << Beschadigd;
        Bitschrijver herhaling;
        herhaling.EigenBegin(257, 1);
        herhaling.Codelengte(16, 0);
        QTest::newRow("length repeat before any length") << herhaling.Bytes() << Beschadigd;
        // Runs of zeros around the lengths of 'a' and the end of the block,
        // then a run of three where one length is left.
        Bitschrijver nullen;
        nullen.EigenBegin(257, 1);
        nullen.Codelengte(18, 'a' - 11);
        nullen.Codelengte(1);
        nullen.Codelengte(18, 127);
        nullen.Codelengte(18, 256 - 'a' - 1 - 138 - 11);
        nullen.Codelengte(1);
        nullen.Codelengte(17, 0);
        QTest::newRow("run of zero lengths past the last symbol") << nullen.Bytes() << Beschadigd;
        QTest::newRow("over-subscribed literal/length code")
            << EigenBlok({{'a', 1}, {'b', 1}, {256, 1}, {258, 1}}) << Beschadigd;
        QTest::newRow("incomplete literal/length code") << EigenBlok({{'a', 1}, {256, 2}, {258, 1}}) << Beschadigd;
        QTest::newRow("no end-of-block code") << EigenBlok({{'a', 1}, {'b', 1}, {258, 1}}) << Beschadigd;
        QTest::newRow("incomplete distance code of two codes")
            << EigenBlok({{'a', 1}, {256, 1}, {258, 1}, {259, 2}}) << Beschadigd;
    }
    void beschadigd()
    {
        QFETCH(QByteArray, stroom);
        QFETCH(QString, reden);

        QCOMPARE(PakUit(stroom).reden, reden);
    }

    // Four copies of 65538 bytes come out in several pieces; refusing the first one ends it.
    void stoptWanneerSchrijvenWeigert()
    {
        Bitschrijver s;
        s.VastBlok(true);
        s.Letter('a');
        for (int i = 0; i < 4; ++i) {
            s.Letter(285);
            s.Veld(0xFFFF, 16);
            s.Code(0, 5);
        }
        s.Letter(256);
        const QByteArray stroom = s.Bytes();
        qsizetype gelezen = 0;
        int stukken = 0;

        const QString reden = Inflate64(
                                  [&](char *buffer, qint64 ruimte) {
                                      const qsizetype stuk = std::min(qsizetype(ruimte), stroom.size() - gelezen);
                                      std::memcpy(buffer, stroom.constData() + gelezen, std::size_t(stuk));
                                      gelezen += stuk;
                                      return qint64(stuk);
                                  },
                                  [&](const char *, qint64) {
                                      ++stukken;
                                      return false;
                                  })
                                  .reden();
        QVERIFY(!reden.isEmpty());
        QCOMPARE(stukken, 1);
    }

    // Half a stream, then a read error: not to be taken for a stream that ends early.
    void leesfoutIsGeenEinde()
    {
        bool eerste = true;
        const QString reden = Inflate64(
                                  [&](char *buffer, qint64 ruimte) {
                                      if (!std::exchange(eerste, false))
                                          return qint64(-1);
                                      const qsizetype stuk = std::min(qsizetype(ruimte), m_tekststroom.size() / 2);
                                      std::memcpy(buffer, m_tekststroom.constData(), std::size_t(stuk));
                                      return qint64(stuk);
                                  },
                                  [](const char *, qint64) { return true; })
                                  .reden();
        QVERIFY(!reden.isEmpty());
        QVERIFY(reden != TeKort);
    }
};

QTEST_GUILESS_MAIN(TstDeflate64)
#include "tst_deflate64.moc"
