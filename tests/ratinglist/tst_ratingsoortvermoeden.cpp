// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kind a chosen list seems to be, from the names it carries: a ZIP's list
// members first, then the file's own name.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Ratingsoortvermoeden.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks two judgements about a chosen path: which kind of rating list it seems to be, and whether
// it is a ZIP of web pages. Both tests are table-driven: the _data method fills rows with file
// bytes and the expected answer, and the test writes those bytes into a fresh temporary folder
// before asking. Most rows turn on names alone, so the bytes matter mainly for telling a real
// archive from a file merely called one.
class TstRatingsoortvermoeden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vermoeden_data()
    {
        QTest::addColumn<QString>("pad"); // below the test's folder
        QTest::addColumn<QByteArray>("bestand"); // empty: a FIFO
        QTest::addColumn<QChar>("soort");
        const QByteArray csv = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        // Puts the same list text in each member, so rows built with it differ only in member
        // names.
        const auto zip = [&csv](const QStringList &namen) {
            QList<Testlid> leden;
            for (const QString &naam : namen)
                leden.append({naam, csv});
            return Zipbytes(leden);
        };
        QTest::newRow("RAPID.csv") << u"RAPID.csv"_qs << csv << QChar(u'R');
        QTest::newRow("a dated name") << u"rapid-2026-12.csv"_qs << csv << QChar(u'R');
        QTest::newRow("in words") << u"KNSB Klassiek december.csv"_qs << csv << QChar(u'K');
        QTest::newRow("a word holding one") << u"snelschaak.csv"_qs << csv << QChar(u'S');
        // A null QChar is the expected answer when no kind can be told.
        QTest::newRow("no kind in the name") << u"lijst.csv"_qs << csv << QChar();
        QTest::newRow("two kinds in the name") << u"klassiek-en-rapid.csv"_qs << csv << QChar();
        QTest::newRow("only the folder names one") << u"rapid/lijst.csv"_qs << csv << QChar();
        // Opening a FIFO for reading blocks while nobody writes to it, so a guess that opened this
        // path would hang instead of answering S.
        QTest::newRow("a FIFO, not opened") << u"SNEL.csv"_qs << QByteArray() << QChar(u'S');
        QTest::newRow("ZIP holding only SNEL.csv") << u"download.zip"_qs << zip({u"SNEL.csv"_qs}) << QChar(u'S');
        QTest::newRow("ZIP whose member outweighs its name")
            << u"KLASSIEK.zip"_qs << zip({u"leesmij.txt"_qs, u"snel.CSV"_qs}) << QChar(u'S');
        // The archive is recognised by its content: the .csv name does not stop Rapid.csv inside
        // from giving R.
        QTest::newRow("ZIP named .csv") << u"lijst.csv"_qs << zip({u"Rapid.csv"_qs}) << QChar(u'R');
        QTest::newRow("ZIP without a list, its name decides")
            << u"RAPID.zip"_qs << zip({u"leesmij.txt"_qs}) << QChar(u'R');
        QTest::newRow("ZIP with lists of two kinds, its name decides")
            << u"RAPID.zip"_qs << zip({u"KLASSIEK.csv"_qs, u"SNEL.csv"_qs}) << QChar(u'R');
        // The member's SNEL does not count below a folder, and "lijst" names no kind either, so
        // nothing is left to go by.
        QTest::newRow("ZIP with its list in a sub-folder")
            << u"lijst.zip"_qs << zip({u"lijsten/SNEL.csv"_qs}) << QChar();
        // Starts with the letters PK like an archive but is none, so the answer must come from the
        // file name.
        QTest::newRow("no ZIP after its first bytes") << u"rapid.zip"_qs << QByteArray("PK niets") << QChar(u'R');
    }
    void vermoeden()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, pad);
        QFETCH(QByteArray, bestand);
        QFETCH(QChar, soort);
        QTemporaryDir map;
        // Empty bytes stand for a FIFO here, so a row cannot describe an empty regular file.
        if (bestand.isEmpty())
            QVERIFY(MaakFifo(map.filePath(pad)));
        else
            HULP(Maak(map.path(), {{pad, bestand}}));
        QCOMPARE(VermoedeRatingsoort(map.filePath(pad)), soort);
    }

    // A ZIP of web pages goes to step 3, not to the list import.
    void webpaginazip_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<bool>("paginas");
        QTest::newRow("the pages of a tournament")
            << Zipbytes({{u"C1Index.htm"_qs, "<html>"}, {u"C1R1Uitslagen.HTM"_qs, "<html>"}}) << true;
        QTest::newRow("pages in a folder") << Zipbytes({{u"toernooi/C1Menu.html"_qs, "<html>"}}) << true;
        QTest::newRow("a list") << Zipbytes({{u"KLASSIEK.csv"_qs, "8012345;Jansen, Jan;;NED;1834;;1987;M"}}) << false;
        // One list member is enough to make the answer false, even with a page beside it.
        QTest::newRow("a list and a page: the list")
            << Zipbytes({{u"SNEL.csv"_qs, "x"}, {u"leesmij.htm"_qs, "x"}}) << false;
        QTest::newRow("no pages") << Zipbytes({{u"leesmij.txt"_qs, "x"}}) << false;
        // The page name stands in plain text, not in an archive's directory, so it must not count.
        QTest::newRow("no ZIP") << QByteArray("<html>C1R1Uitslagen.htm</html>") << false;
    }
    void webpaginazip()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(bool, paginas);
        QTemporaryDir map;
        // The name is the same for all rows, so only the content can make the answers differ.
        HULP(Maak(map.path(), {{u"bestand.zip"_qs, bestand}}));
        QCOMPARE(IsWebpaginazip(map.filePath(u"bestand.zip"_qs)), paginas);
        QVERIFY(!IsWebpaginazip(map.path())); // a folder is step 4's
    }
};

QTEST_GUILESS_MAIN(TstRatingsoortvermoeden)
#include "tst_ratingsoortvermoeden.moc"
