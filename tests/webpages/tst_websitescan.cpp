// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Paginabouwer.h"
#include "Testbestanden.h"
#include "Testtoernooien.h"
#include "state/Grenzen.h"
#include "webpages/Websitescan.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The round goes in without padding, so round 1 gives C1R1Uitslagen.htm and round 12 gives
// C1R12Uitslagen.htm. Names made this way therefore do not sort in round order.
QString Uitslagen(int toernooi, int ronde)
{
    return QStringLiteral("C%1R%2Uitslagen.htm").arg(toernooi).arg(ronde);
}

} // namespace

// Each test lays out a folder of files, runs DoorzoekWebsitebestanden on it and compares the
// resulting Websitescan: its files, its tournaments, whether those are valid, and its error. The
// rounds and names in the expected tournaments follow from the order in which the scan lists the
// files, so the file names in the rows are chosen for where they sort. Rondenummer, which reads
// the round out of a name, is also tested on its own at the end.
class TstWebsitescan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_map;

    // A scan of a fresh folder with these files.
    Websitescan Scan(const Mapinhoud &bestanden)
    {
        // The folder m_map is shared by the tests and data rows that call Scan, so files of an
        // earlier row would otherwise be listed in the next. This removes the folder itself too;
        // Maak brings it back with the new files.
        QDir(m_map.path()).removeRecursively();
        Maak(m_map.path(), bestanden);
        return DoorzoekWebsitebestanden(m_map.path());
    }

private Q_SLOTS:
    // An expected Toernooi reads as character, name, first round, last round. A tournament without
    // result pages has 100 and 0: the first round then lies above any two-digit round and the last
    // below any real one.
    void gevonden_data()
    {
        QTest::addColumn<Mapinhoud>("bestanden");
        QTest::addColumn<QList<TToernooi>>("toernooien");

        Mapinhoud open{{u"C1Index.htm"_qs, {}},
                       {u"C1Menu.htm"_qs, Pagina::Menu("Open NK")},
                       {u"C1Spelers.htm"_qs, {}},
                       {u"stijl.css"_qs, {}}};
        // By name, C1R10 to C1R12 are listed before C1R1, since a digit sorts before the U. The
        // expected 1 and 12 thus hold only if the lowest and highest round are kept, not the first
        // and last one met.
        for (int r = 1; r <= 12; ++r)
            open.insert(Uitslagen(1, r), {});
        QTest::newRow("rounds 1 to 12") << open << QList{Toernooi(u'1', u"Open NK"_qs, 1, 12)};

        QTest::newRow("no index page") << Mapinhoud{{u"C1Menu.htm"_qs, Pagina::Menu("Open NK")},
                                                    {u"C1R1Uitslagen.htm"_qs, {}},
                                                    {u"foto.jpg"_qs, {}}}
                                       << QList<TToernooi>{};
        // With case counted, the M of C1Menu.htm would sort before the i of C1index.htm, and the
        // menu page would come too early to give the name. The expected name needs a listing that
        // ignores case.
        QTest::newRow("lower-case index page listed before its menu page")
            << Mapinhoud{{u"C1index.htm"_qs, {}},
                         {u"C1Menu.htm"_qs, Pagina::Menu("Open NK")},
                         {u"C1R2Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Open NK"_qs, 2, 2)};
        // C1r5Uitslagen.htm has a small r and is passed over, so the range stays 4 to 4 instead of
        // 4 to 5.
        QTest::newRow("markers in any case, the R exact") << Mapinhoud{{u"C1INDEX.HTM"_qs, {}},
                                                                       {u"C1MENU.HTM"_qs, Pagina::Menu("Open NK")},
                                                                       {u"C1R4UITSLAGEN.HTM"_qs, {}},
                                                                       {u"C1r5Uitslagen.htm"_qs, {}}}
                                                          << QList{Toernooi(u'1', u"Open NK"_qs, 4, 4)};
        QTest::newRow("lower-case c is no index page") << Mapinhoud{{u"c1Index.htm"_qs, {}},
                                                                    {u"c1Menu.htm"_qs, Pagina::Menu("Open NK")},
                                                                    {u"C1R1Uitslagen.htm"_qs, {}}}
                                                       << QList<TToernooi>{};
        // A1R5Uitslagen.htm and B1Menu.htm also carry the character 1, but sort before
        // C1Index.htm. Neither round 5 nor their name may reach the tournament.
        QTest::newRow("pages listed before their index page") << Mapinhoud{{u"A1R5Uitslagen.htm"_qs, {}},
                                                                           {u"B1Menu.htm"_qs, Pagina::Menu("Verkeerd")},
                                                                           {u"C1Index.htm"_qs, {}},
                                                                           {u"C1R2Uitslagen.htm"_qs, {}}}
                                                              << QList{Toernooi(u'1', u"Toernooi 1"_qs, 2, 2)};
        // The D1 pages match tournament 1 by character but come after C2Index.htm, where the pages
        // of tournament 1 end. Round 9 and the name "Verkeerd" are therefore left out.
        QTest::newRow("pages listed after the next index page")
            << Mapinhoud{{u"C1Index.htm"_qs, {}},
                         {u"C1R1Uitslagen.htm"_qs, {}},
                         {u"C2Index.htm"_qs, {}},
                         {u"C2R3Uitslagen.htm"_qs, {}},
                         {u"D1Menu.htm"_qs, Pagina::Menu("Verkeerd")},
                         {u"D1R9Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 1, 1), Toernooi(u'2', u"Toernooi 2"_qs, 3, 3)};
        QTest::newRow("only another tournament's pages: no rounds")
            << Mapinhoud{{u"C1Index.htm"_qs, {}},
                         {u"C2Menu.htm"_qs, Pagina::Menu("Verkeerd")},
                         {u"C2R1Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 100, 0)};
        // C1R100 counts as round 10, so with C1R3 the range becomes 3 to 10.
        QTest::newRow("three-digit round counts as its first two digits")
            << Mapinhoud{{u"C1Index.htm"_qs, {}}, {u"C1R100Uitslagen.htm"_qs, {}}, {u"C1R3Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 3, 10)};
        QTest::newRow("non-digit after R is round 0")
            << Mapinhoud{{u"C1Index.htm"_qs, {}}, {u"C1RxUitslagen.htm"_qs, {}}, {u"C1R2Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 0, 2)};
        // The .bak copy counts as an index page as well and is listed right after the real one. No
        // pages lie between the two, so the first entry stays without name and rounds, and the
        // copy gets the menu page and round 1.
        QTest::newRow("copied index page with the same character")
            << Mapinhoud{{u"C1Index.htm"_qs, {}},
                         {u"C1Index.htm.bak"_qs, {}},
                         {u"C1Menu.htm"_qs, Pagina::Menu("Open NK")},
                         {u"C1R1Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 100, 0), Toernooi(u'1', u"Open NK"_qs, 1, 1)};
        // The name is the text of the bold line without the opening bold tag and cut off at the
        // closing one. What stands before the bold tag stays, hence the <td> in the expected name.
        QTest::newRow("cell tag before the bold name")
            << Mapinhoud{{u"C1Index.htm"_qs, {}},
                         {u"C1Menu.htm"_qs, "<table>\r\n<td><b>Open NK</b></td>\r\n</table>\r\n"}}
            << QList{Toernooi(u'1', u"<td>Open NK"_qs, 100, 0)};

        // The fallback name carries the position in the list, not the tournament character.
        const Mapinhoud eerste{
            {u"C3Index.htm"_qs, {}}, {u"C3Menu.htm"_qs, Pagina::Menu("Eerste")}, {u"C5Index.htm"_qs, {}}};
        const QList zonderNaam{Toernooi(u'3', u"Eerste"_qs, 100, 0), Toernooi(u'5', u"Toernooi 2"_qs, 100, 0)};
        // Adds a menu page for the second tournament only; the first keeps its name "Eerste",
        // which shows that one unusable menu page leaves the other tournament alone.
        const auto metMenu = [&](const QByteArray &menu) {
            Mapinhoud b = eerste;
            b.insert(u"C5Menu.htm"_qs, menu);
            return b;
        };
        QTest::newRow("menu page missing") << eerste << zonderNaam;
        QTest::newRow("menu page without bold line") << metMenu("<html>\r\n<p>Snel</p>\r\n</html>\r\n") << zonderNaam;
        // A bold line counts only when another line follows it, so here the fallback name is
        // expected although both tags are present.
        QTest::newRow("bold line last on the menu page") << metMenu("<html>\r\n<b>Snel</b>\r\n") << zonderNaam;
        QTest::newRow("bold name without end tag") << metMenu("<b>Snel\r\n</html>\r\n") << zonderNaam;

        Mapinhoud negen;
        QList<TToernooi> negenToernooien;
        for (int n = 1; n <= MaxNtoernooien; ++n) {
            negen.insert(QStringLiteral("C%1Index.htm").arg(n), {});
            // Adding n to the character 0 gives a digit only up to 9; a higher MaxNtoernooien
            // would need other characters here and in the file names.
            negenToernooien.append(Toernooi(char16_t(u'0' + n), QStringLiteral("Toernooi %1").arg(n), 100, 0));
        }
        QTest::newRow("nine tournaments") << negen << negenToernooien;
    }
    void gevonden()
    {
        QFETCH(Mapinhoud, bestanden);
        QFETCH(QList<TToernooi>, toernooien);
        Websitescan scan;
        HULP(scan = Scan(bestanden));
        QVERIFY(!scan.fout);
        QVERIFY(scan.toernooienGeldig);
        QCOMPARE(scan.toernooien, toernooien);
    }

    void bestanden()
    {
        Websitescan scan;
        // Of the four entries only two are listed: the name starting with a dot and the folder,
        // made by the trailing slash, are left out. b.htm comes before C1Index.htm because case is
        // ignored; otherwise the capital would go first.
        HULP(scan = Scan({{u"C1Index.htm"_qs, {}}, {u"b.htm"_qs, {}}, {u".verborgen.htm"_qs, {}}, {u"sub/"_qs, {}}}));
        QCOMPARE(scan.bestanden, (QStringList{u"b.htm"_qs, u"C1Index.htm"_qs}));
    }

    // Nothing listed: the scan fails, but its outcome (no tournaments) still counts.
    void legeListing_data()
    {
        QTest::addColumn<Mapinhoud>("bestanden");
        QTest::addColumn<QString>("submap");
        QTest::addColumn<QString>("reden");
        QTest::newRow("empty folder") << Mapinhoud{} << QString() << u"de map bevat geen bestanden"_qs;
        // A folder named like an index page is not a file, so it neither fills the listing nor
        // counts as a tournament.
        QTest::newRow("only sub-folders")
            << Mapinhoud{{u"C1Index.htm/"_qs, {}}, {u"sub/"_qs, {}}} << QString() << u"de map bevat geen bestanden"_qs;
        QTest::newRow("only hidden files")
            << Mapinhoud{{u".C1Index.htm"_qs, {}}} << QString() << u"de map bevat geen bestanden"_qs;
        QTest::newRow("folder that does not exist") << Mapinhoud{} << u"weg"_qs << u"de map kan niet worden gelezen"_qs;
    }
    void legeListing()
    {
        QFETCH(Mapinhoud, bestanden);
        QFETCH(QString, submap);
        QFETCH(QString, reden);
        QTemporaryDir map;
        HULP(Maak(map.path(), bestanden));
        // The sub-folder "weg" is never made, which gives the reason for an unreadable folder
        // instead of the one for an empty folder.
        const Websitescan scan = DoorzoekWebsitebestanden(submap.isEmpty() ? map.path() : map.filePath(submap));
        // This check must come before the reason is read: it ends the test when there is no error
        // to look into.
        QVERIFY(scan.fout);
        QCOMPARE(scan.fout->reden, reden);
        QVERIFY(scan.toernooienGeldig);
        QVERIFY(scan.toernooien.isEmpty());
        QVERIFY(scan.bestanden.isEmpty());
    }

    // The filling of 999 files plus the index page makes exactly 1000, the largest folder that is
    // still accepted.
    void duizendBestanden()
    {
        Mapinhoud bestanden = Opvulling(MaxNbestanden - 1);
        bestanden.insert(u"C7Index.htm"_qs, {});
        Websitescan scan;
        HULP(scan = Scan(bestanden));
        QVERIFY(!scan.fout);
        QCOMPARE(scan.toernooien, QList{Toernooi(u'7', u"Toernooi 1"_qs, 100, 0)});
        QCOMPARE(scan.bestanden.size(), MaxNbestanden);
    }

    // The 1001st name fails the scan before anything is analysed.
    void meerDanDuizendBestanden()
    {
        Mapinhoud bestanden = Opvulling(MaxNbestanden);
        bestanden.insert(u"C7Index.htm"_qs, {});
        Websitescan scan;
        HULP(scan = Scan(bestanden));
        QVERIFY(scan.fout);
        QCOMPARE(scan.fout->reden, u"de map bevat meer dan 1000 bestanden"_qs);
        QVERIFY(!scan.toernooienGeldig);
        QVERIFY(scan.toernooien.isEmpty());
        // The list is cut at the limit, in name order: C7Index.htm and the p names up to p0999.htm
        // make 1000, and the last name is dropped.
        QCOMPARE(scan.bestanden.size(), MaxNbestanden);
        QCOMPARE(scan.bestanden.first(), u"C7Index.htm"_qs);
        QCOMPARE(scan.bestanden.last(), u"p0999.htm"_qs);
    }

    // A tenth index page fails the scan with the nine before it as far as analysed.
    void tiendeToernooi()
    {
        // The A sorts after the digits, so CAIndex.htm is the tenth index page and is met after
        // C9R3Uitslagen.htm. Tournament 9 therefore already has its round 3 when the scan fails.
        Mapinhoud tien{{u"C9R3Uitslagen.htm"_qs, {}}, {u"CAIndex.htm"_qs, {}}, {u"CAR1Uitslagen.htm"_qs, {}}};
        for (int n = 1; n <= MaxNtoernooien; ++n)
            tien.insert(QStringLiteral("C%1Index.htm").arg(n), {});
        Websitescan scan;
        HULP(scan = Scan(tien));
        QVERIFY(scan.fout);
        QCOMPARE(scan.fout->reden, u"de map bevat meer dan 9 toernooien (indexpagina's)"_qs);
        QVERIFY(!scan.toernooienGeldig);
        QCOMPARE(scan.toernooien.size(), MaxNtoernooien);
        QCOMPARE(scan.toernooien.first(), Toernooi(u'1', u"Toernooi 1"_qs, 100, 0));
        QCOMPARE(scan.toernooien.last(), Toernooi(u'9', u"Toernooi 9"_qs, 3, 3));
    }

    // At most two digits after the R count, and reading stops at the first other character;
    // without any digit the round is 0.
    void rondenummer_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("ronde");
        QTest::newRow("one digit") << u"C1R7Uitslagen.htm"_qs << 7;
        QTest::newRow("two digits") << u"C1R12Uitslagen.htm"_qs << 12;
        QTest::newRow("leading zero") << u"C1R05Uitslagen.htm"_qs << 5;
        QTest::newRow("third digit ignored") << u"C1R100Uitslagen.htm"_qs << 10;
        QTest::newRow("non-digit after R") << u"C1RUitslagen.htm"_qs << 0;
        QTest::newRow("non-digit after one digit") << u"C1R4bUitslagen.htm"_qs << 4;
        // U+0663 is the Arabic-Indic digit three, which Unicode classes as a digit; only 0 to 9
        // may count here.
        QTest::newRow("digit of another script") << u"C1R\u0663Uitslagen.htm"_qs << 0;
        QTest::newRow("name ends early") << u"C1R"_qs << 0;
    }
    void rondenummer()
    {
        QFETCH(QString, naam);
        QFETCH(int, ronde);
        QCOMPARE(Rondenummer(naam), ronde);
    }
};

// Makes a main function without a graphical application, so the test runs without a display. The
// moc file is included below it because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_GUILESS_MAIN(TstWebsitescan)
#include "tst_websitescan.moc"
