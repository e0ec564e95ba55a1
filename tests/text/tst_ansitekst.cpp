// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faalapparaat.h"
#include "text/AnsiTekst.h"
#include "text/Codepagina1252.h"

#include <QBuffer>
#include <QTest>

// Checks both directions between Windows-1252 bytes and QString: AnsiRegellezer cutting a device
// into decoded lines, and NaarAnsi with EersteNietAnsi going back. The reading slots ask eof()
// before each leesRegel() and look at fout() to tell a normal end from a broken one. Most slots
// take their rows from the _data slot of the same name, whose column names must match the QFETCH
// names.
class TstAnsiTekst : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regels_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("LF and CR LF") << QByteArray("een\ntwee\r\ndrie")
                                      << QStringList{u"een"_qs, u"twee"_qs, u"drie"_qs};
        QTest::newRow("final LF adds no line") << QByteArray("een\n") << QStringList{u"een"_qs};
        QTest::newRow("empty lines are lines") << QByteArray("\n\nx\n") << QStringList{QString(), QString(), u"x"_qs};
        QTest::newRow("lone CR left out") << QByteArray("a\rb\r\n") << QStringList{u"ab"_qs};
        // The literal is split because a hex escape runs on as long as hex digits follow, and the
        // next letters are e's. The part before 0x1A still counts as a line, so "tw" is read and
        // "drie" is not.
        QTest::newRow("0x1A ends the text") << QByteArray("een\ntw\x1A"
                                                          "ee\ndrie\n")
                                            << QStringList{u"een"_qs, u"tw"_qs};
        // The three bytes are decoded one by one like other text, so they come out as three
        // characters before "naam".
        QTest::newRow("no byte-order mark recognised")
            << QByteArray("\xEF\xBB\xBFnaam") << QStringList{QStringLiteral("\u00EF\u00BB\u00BFnaam")};
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("\x80 Ren\xE9") << QStringList{QStringLiteral("\u20AC Ren\u00E9")};
        QTest::newRow("empty text") << QByteArray() << QStringList{};
    }
    void regels()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, regels);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        AnsiRegellezer lezer(buffer);
        // For empty input eof() must hold before the first read, otherwise the list would get one
        // empty line instead of none.
        QStringList gelezen;
        while (!lezer.eof())
            gelezen.append(lezer.leesRegel());
        QCOMPARE(gelezen, regels);
        QVERIFY(!lezer.fout());
    }

    // A line or a text beyond the bounds ends the reading with a reason; the
    // lines before it are read as they stand. Without a bound a link to
    // /dev/zero, or a list line of a gigabyte, would fill all memory.
    void grenzen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("maxRegel");
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QString>("reden");
        // One MiB, far above the size of the rows that use it, so that only the line bound can
        // stop those.
        const qint64 ruim = 1 << 20;
        // The line end does not count towards the bound: "abcd\r\n" is six bytes but four
        // characters, which just fits.
        QTest::newRow("line at the bound")
            << QByteArray("abcd\r\nx") << ruim << 4 << QStringList{u"abcd"_qs, u"x"_qs} << QString();
        QTest::newRow("line past the bound") << QByteArray("ab\nabcde\nx") << ruim << 4 << QStringList{u"ab"_qs}
                                             << u"een regel is langer dan 4 tekens"_qs;
        QTest::newRow("last line past the bound, no line end")
            << QByteArray("ab\nabcde") << ruim << 4 << QStringList{u"ab"_qs} << u"een regel is langer dan 4 tekens"_qs;
        QTest::newRow("long line across blocks") << QByteArray(200000, 'x') << ruim << 150000 << QStringList{}
                                                 << u"een regel is langer dan 150000 tekens"_qs;
        // The 3000 bytes would be 3000 empty lines, yet none is expected, not even from the first
        // 2048 bytes. The reason gives the bound in units of 1024 bytes, so 2048 becomes 2 kB.
        QTest::newRow("text past the bound")
            << QByteArray(3000, '\n') << qint64(2048) << 10 << QStringList{} << u"het bestand is groter dan 2 kB"_qs;
    }
    void grenzen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, maxBytes);
        QFETCH(int, maxRegel);
        QFETCH(QStringList, regels);
        QFETCH(QString, reden);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        AnsiRegellezer lezer(buffer, {maxBytes, maxRegel});
        QStringList gelezen;
        while (!lezer.eof()) {
            // leesRegel() returns a string even when it fails, and an empty one could also be a
            // real line. So fout() is asked after each read and before the line is kept. The loop
            // ends only because eof() also becomes true after a failure.
            const QString regel = lezer.leesRegel();
            if (!lezer.fout())
                gelezen.append(regel);
        }
        QCOMPARE(gelezen, regels);
        // Without a failure value_or gives an empty Fout, whose reason equals the empty one in the
        // row.
        QCOMPARE(lezer.fout().value_or(Fout{}).reden, reden);
    }

    void leesfout()
    {
        // The first line with its LF takes four bytes and must still be read whole; the failure
        // shows at the second read.
        Faalapparaat apparaat(5, "een\ntwee\ndrie\n");
        AnsiRegellezer lezer(apparaat);
        QCOMPARE(lezer.leesRegel(), u"een"_qs);
        // The returned text is dropped, since after a failure only fout() and eof() mean anything.
        lezer.leesRegel();
        QVERIFY(lezer.fout());
        QVERIFY(lezer.eof());
        QVERIFY2(lezer.fout()->reden.startsWith(u"het lezen is mislukt"), qPrintable(lezer.fout()->reden));
    }

    void langeRegelOverBlokgrenzen()
    {
        QByteArray bytes(200000, 'x');
        bytes.append("\r\nstaart");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // No bounds are passed, so this also requires the default ones to let through a line of
        // 200000 characters.
        AnsiRegellezer lezer(buffer);
        QCOMPARE(lezer.leesRegel(), QString(200000, u'x'));
        QCOMPARE(lezer.leesRegel(), u"staart"_qs);
        QVERIFY(lezer.eof());
    }

    // Characters outside the code page become '?', and the first of them is found.
    void naarAnsi_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("eersteNietAnsi");
        QTest::newRow("euro and accents") << QStringLiteral("\u20AC\u00E9\u00EB") << QByteArray("\x80\xE9\xEB") << -1;
        QTest::newRow("outside the code page") << QStringLiteral("a\u2713\u017Cb") << QByteArray("a??b") << 1;
        // This character takes two UTF-16 units in the QString but must give one '?', not two. The
        // index returned is that of its first unit, 1.
        QTest::newRow("outside the BMP") << QStringLiteral("x\U0001F600y") << QByteArray("x?y") << 1;
        // The ó at index 4 fits as 0xF3; the Ő at index 7 is the first that does not.
        QTest::newRow("after the last that fits")
            << QStringLiteral("Szab\u00F3, \u0150rs") << QByteArray("Szab\xF3, ?rs") << 7;
    }
    void naarAnsi()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QFETCH(int, eersteNietAnsi);
        const QByteArray geschreven = NaarAnsi(tekst);
        QCOMPARE(geschreven, bytes);
        // Some converters put 0x1A in place of a character they cannot write. AnsiRegellezer ends
        // the text at that byte, so everything after it would be lost on reading back.
        QVERIFY(!geschreven.contains('\x1A'));
        QCOMPARE(EersteNietAnsi(tekst), eersteNietAnsi);
    }

    // Every byte reads as one character and is written back as itself, the five
    // bytes the code page leaves open included; the converter of each platform
    // must agree on that, or a list read on one is written wrong on the other.
    void elkeByteHeenEnTerug()
    {
        QByteArray alleBytes;
        // An int counter, because one of eight bits would never reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            alleBytes.append(char(b));
        const QString tekst = Decodeer1252(alleBytes);
        QCOMPARE(tekst.size(), 256);
        // Each byte gives one character, so the index in the text is the byte's value. 0x80 and
        // 0x9F have characters of their own in the code page; 0x81 is one of the open bytes and
        // keeps its number.
        QCOMPARE(tekst.at(0x80), QChar(0x20AC));
        QCOMPARE(tekst.at(0x81), QChar(0x0081));
        QCOMPARE(tekst.at(0x9F), QChar(0x0178));
        QCOMPARE(NaarAnsi(tekst), alleBytes);
        QCOMPARE(EersteNietAnsi(tekst), -1);
        // U+0080 does not fit, although U+0081 does: byte 0x80 already stands for the euro sign,
        // so writing it would read back as another character.
        QVERIFY(!IsAnsiTeken(QChar(0x0080)));
        QCOMPARE(NaarAnsi(QStringLiteral("\u0080\u0141")), QByteArray("??"));
    }
};

QTEST_GUILESS_MAIN(TstAnsiTekst)
#include "tst_ansitekst.moc"
