// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines as bytes, within bounds: what is read is exactly what the file holds,
// so that a line written back is the line that was there.

#include "Faalapparaat.h"
#include "text/Bytesregellezer.h"

#include <QBuffer>
#include <QTest>

using Regels = QList<QByteArray>;

namespace {

// Checks Bytesregellezer through this helper, which collects lines until leesRegel() gives no
// value. An empty line is still a value and does not end the loop. No value means the end of the
// text as well as a failure, so the slots ask fout() afterwards to learn which it was. Unlike
// AnsiRegellezer, this reader leaves the bytes undecoded and keeps a CR.
Regels LeesAlle(Bytesregellezer &lezer)
{
    Regels regels;
    while (const std::optional<QByteArray> regel = lezer.leesRegel())
        regels.append(*regel);
    return regels;
}

} // namespace

class TstBytesregellezer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regels_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("maxRegel");
        QTest::addColumn<Regels>("regels");
        QTest::addColumn<QString>("reden"); // empty: read to the end
        const qint64 ruim = 1 << 20;
        // Only the LF is taken off; the CR stays in "twee\r", so adding an LF restores the
        // original line.
        QTest::newRow("LF, CR LF, no line end")
            << QByteArray("een\ntwee\r\ndrie") << ruim << 10 << Regels{"een", "twee\r", "drie"} << QString();
        QTest::newRow("final LF adds no line") << QByteArray("een\n") << ruim << 10 << Regels{"een"} << QString();
        // The lengths 10 and 3 are given because the data holds a zero byte, at which a plain
        // literal would be cut off. 0x1A is an ordinary byte here and does not end the text.
        QTest::newRow("empty lines, a lone CR, bytes of any value")
            << QByteArray("\n\ra\rb\n\x00\x1A\xFF\n", 10) << ruim << 10
            << Regels{"", "\ra\rb", QByteArray("\x00\x1A\xFF", 3)} << QString();
        QTest::newRow("empty text") << QByteArray() << ruim << 10 << Regels{} << QString();
        // The line returned is five bytes long at a bound of 4, because a CR just before the LF is
        // left out of the count.
        QTest::newRow("line at the bound, its CR not counted")
            << QByteArray("abcd\r\nx") << ruim << 4 << Regels{"abcd\r", "x"} << QString();
        QTest::newRow("line past the bound")
            << QByteArray("ab\nabcde\nx") << ruim << 4 << Regels{"ab"} << u"een regel is langer dan 4 bytes"_qs;
        // Without an LF after it, the CR is content: "abcd\r" counts as five bytes and passes the
        // bound of 4.
        QTest::newRow("last line past the bound, no line end")
            << QByteArray("ab\nabcd\r") << ruim << 4 << Regels{"ab"} << u"een regel is langer dan 4 bytes"_qs;
        QTest::newRow("long line across blocks") << QByteArray(200000, 'x') + "\nstaart" << ruim << 200000
                                                 << Regels{QByteArray(200000, 'x'), "staart"} << QString();
        QTest::newRow("long line across blocks past the bound")
            << QByteArray(200000, 'x') << ruim << 150000 << Regels{} << u"een regel is langer dan 150000 bytes"_qs;
        // None of the empty lines is handed out, not even those within the first 2048 bytes.
        QTest::newRow("text past the bound")
            << QByteArray(3000, '\n') << qint64(2048) << 10 << Regels{} << u"het bestand is groter dan 2 kB"_qs;
    }
    void regels()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, maxBytes);
        QFETCH(int, maxRegel);
        QFETCH(Regels, regels);
        QFETCH(QString, reden);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        Bytesregellezer lezer(buffer, {maxBytes, maxRegel});
        QCOMPARE(LeesAlle(lezer), regels);
        QCOMPARE(lezer.fout().value_or(Fout{}).reden, reden);
        // Once reading has stopped, at the end or on a failure, a further call must again give
        // nothing.
        QVERIFY(!lezer.leesRegel());
    }

    // A device that fails after its first bytes: the lines before the failure
    // are read, and the reading says why it stopped.
    void leesfout()
    {
        // The failure falls inside "twee", after "een\n" has taken four bytes. The piece already
        // read must not come out as a line, or a cut-off line would pass for a whole one.
        Faalapparaat bron(6, "een\ntwee\ndrie\n");
        Bytesregellezer lezer(bron, {1 << 20, 100});
        QCOMPARE(LeesAlle(lezer), Regels{"een"});
        // The first half guards the second: without a failure there is no Fout to take the reason
        // from.
        QVERIFY(lezer.fout() && lezer.fout()->reden.startsWith(u"het lezen is mislukt"));
    }
};

QTEST_GUILESS_MAIN(TstBytesregellezer)
#include "tst_bytesregellezer.moc"
