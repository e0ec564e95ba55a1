#include "state/Programmatoestand.h"
#include "webpages/Websitescan.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// File name -> content; a name ending in "/" becomes a folder.
using Bestanden = QMap<QString, QByteArray>;

bool MaakMap(const QString &map, const Bestanden &bestanden)
{
    for (auto it = bestanden.cbegin(); it != bestanden.cend(); ++it) {
        if (it.key().endsWith(u'/')) {
            if (!QDir(map).mkdir(it.key().chopped(1)))
                return false;
            continue;
        }
        QFile bestand(QDir(map).filePath(it.key()));
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// A menu page as the pairing program writes it: the name in bold on its own line.
QByteArray Menu(const QByteArray &naam)
{
    return "<html><body>\r\n<b>" + naam + "</b>\r\n<a href=\"C1Index.htm\">Start</a>\r\n</body></html>\r\n";
}

QString Uitslagen(int toernooi, int ronde)
{
    return QStringLiteral("C%1R%2Uitslagen.htm").arg(toernooi).arg(ronde);
}

TToernooi Toernooi(char16_t nr, const QString &naam, int rmin, int rmax)
{
    TToernooi t;
    t.Nr = nr;
    t.Naam = naam;
    t.Rmin = rmin;
    t.Rmax = rmax;
    return t;
}

QList<TToernooi> Gevonden(const Programmatoestand &t)
{
    QList<TToernooi> toernooien;
    for (int n = 1; n <= t.Ntoernooien; ++n)
        toernooien.append(t.Toernooienlijst[n]);
    return toernooien;
}

// A scan of a folder with these files; false when the folder could not be made.
bool Scan(Programmatoestand &t, const Bestanden &bestanden, Scanuitkomst &uitkomst)
{
    QTemporaryDir map;
    if (!map.isValid() || !MaakMap(map.path(), bestanden))
        return false;
    uitkomst = DoorzoekWebsitebestanden(t, map.path());
    return true;
}

// Names that sort after "C7Index.htm": p0001.htm, p0002.htm, ...
Bestanden Opvulling(int aantal)
{
    Bestanden bestanden;
    for (int k = 1; k <= aantal; ++k)
        bestanden.insert(QStringLiteral("p%1.htm").arg(k, 4, 10, QLatin1Char('0')), {});
    return bestanden;
}

const Bestanden TweeOudeToernooien{{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, Menu("Oud")},
                                   {u"C1R1Uitslagen.htm"_qs, {}}, {u"C2Index.htm"_qs, {}},
                                   {u"C2Menu.htm"_qs, Menu("Ouder")}};

} // namespace

Q_DECLARE_METATYPE(TToernooi)

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
char *toString(const TToernooi &t)
{
    QString tekst;
    QDebug(&tekst) << t;
    return qstrdup(tekst.toUtf8().constData());
}
} // namespace QTest
QT_END_NAMESPACE

class TstWebsitescan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gevonden_data()
    {
        QTest::addColumn<Bestanden>("bestanden");
        QTest::addColumn<QList<TToernooi>>("toernooien");

        Bestanden open{{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, Menu("Open NK")},
                       {u"C1Spelers.htm"_qs, {}}, {u"stijl.css"_qs, {}}};
        for (int r = 1; r <= 12; ++r)
            open.insert(Uitslagen(1, r), {});
        QTest::newRow("rounds 1 to 12") << open << QList{Toernooi(u'1', u"Open NK"_qs, 1, 12)};

        QTest::newRow("no index page")
            << Bestanden{{u"C1Menu.htm"_qs, Menu("Open NK")}, {u"C1R1Uitslagen.htm"_qs, {}}, {u"foto.jpg"_qs, {}}}
            << QList<TToernooi>{};
        QTest::newRow("lower-case index page listed before its menu page")
            << Bestanden{{u"C1index.htm"_qs, {}}, {u"C1Menu.htm"_qs, Menu("Open NK")}, {u"C1R2Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Open NK"_qs, 2, 2)};
        QTest::newRow("markers in any case, the R exact")
            << Bestanden{{u"C1INDEX.HTM"_qs, {}}, {u"C1MENU.HTM"_qs, Menu("Open NK")},
                         {u"C1R4UITSLAGEN.HTM"_qs, {}}, {u"C1r5Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Open NK"_qs, 4, 4)};
        QTest::newRow("lower-case c is no index page")
            << Bestanden{{u"c1Index.htm"_qs, {}}, {u"c1Menu.htm"_qs, Menu("Open NK")}, {u"C1R1Uitslagen.htm"_qs, {}}}
            << QList<TToernooi>{};
        QTest::newRow("pages listed before their index page")
            << Bestanden{{u"A1R5Uitslagen.htm"_qs, {}}, {u"B1Menu.htm"_qs, Menu("Verkeerd")},
                         {u"C1Index.htm"_qs, {}}, {u"C1R2Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 2, 2)};
        QTest::newRow("pages listed after the next index page")
            << Bestanden{{u"C1Index.htm"_qs, {}}, {u"C1R1Uitslagen.htm"_qs, {}}, {u"C2Index.htm"_qs, {}},
                         {u"C2R3Uitslagen.htm"_qs, {}}, {u"D1Menu.htm"_qs, Menu("Verkeerd")},
                         {u"D1R9Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 1, 1), Toernooi(u'2', u"Toernooi 2"_qs, 3, 3)};
        QTest::newRow("only another tournament's pages: no rounds")
            << Bestanden{{u"C1Index.htm"_qs, {}}, {u"C2Menu.htm"_qs, Menu("Verkeerd")}, {u"C2R1Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 100, 0)};
        QTest::newRow("three-digit round counts as its first two digits")
            << Bestanden{{u"C1Index.htm"_qs, {}}, {u"C1R100Uitslagen.htm"_qs, {}}, {u"C1R3Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 3, 10)};
        QTest::newRow("non-digit after R is round 0")
            << Bestanden{{u"C1Index.htm"_qs, {}}, {u"C1RxUitslagen.htm"_qs, {}}, {u"C1R2Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 0, 2)};
        QTest::newRow("copied index page with the same character")
            << Bestanden{{u"C1Index.htm"_qs, {}}, {u"C1Index.htm.bak"_qs, {}},
                         {u"C1Menu.htm"_qs, Menu("Open NK")}, {u"C1R1Uitslagen.htm"_qs, {}}}
            << QList{Toernooi(u'1', u"Toernooi 1"_qs, 100, 0), Toernooi(u'1', u"Open NK"_qs, 1, 1)};
        QTest::newRow("cell tag before the bold name")
            << Bestanden{{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, "<table>\r\n<td><b>Open NK</b></td>\r\n</table>\r\n"}}
            << QList{Toernooi(u'1', u"<td>Open NK"_qs, 100, 0)};

        // The fallback name carries the position in the list, not the tournament character.
        const Bestanden eerste{{u"C3Index.htm"_qs, {}}, {u"C3Menu.htm"_qs, Menu("Eerste")}, {u"C5Index.htm"_qs, {}}};
        const QList zonderNaam{Toernooi(u'3', u"Eerste"_qs, 100, 0), Toernooi(u'5', u"Toernooi 2"_qs, 100, 0)};
        const auto metMenu = [&](const QByteArray &menu) {
            Bestanden b = eerste;
            b.insert(u"C5Menu.htm"_qs, menu);
            return b;
        };
        QTest::newRow("menu page missing") << eerste << zonderNaam;
        QTest::newRow("menu page without bold line") << metMenu("<html>\r\n<p>Snel</p>\r\n</html>\r\n") << zonderNaam;
        QTest::newRow("bold line last on the menu page") << metMenu("<html>\r\n<b>Snel</b>\r\n") << zonderNaam;
        QTest::newRow("bold name without end tag") << metMenu("<b>Snel\r\n</html>\r\n") << zonderNaam;

        Bestanden negen;
        QList<TToernooi> negenToernooien;
        for (int n = 1; n <= MaxNtoernooien; ++n) {
            negen.insert(QStringLiteral("C%1Index.htm").arg(n), {});
            negenToernooien.append(Toernooi(char16_t(u'0' + n), QStringLiteral("Toernooi %1").arg(n), 100, 0));
        }
        QTest::newRow("nine tournaments") << negen << negenToernooien;
    }
    void gevonden()
    {
        QFETCH(Bestanden, bestanden);
        QFETCH(QList<TToernooi>, toernooien);
        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, bestanden, uitkomst));
        QVERIFY(uitkomst.Gelukt);
        QVERIFY(uitkomst.LijstenLegen);
        QCOMPARE(t.Ntoernooien, toernooien.size());
        QCOMPARE(Gevonden(t), toernooien);
    }

    void toernooikeuzes()
    {
        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, {{u"C2Index.htm"_qs, {}}, {u"C2Menu.htm"_qs, Menu("Snelschaak")}, {u"C3Index.htm"_qs, {}}},
                     uitkomst));
        QVERIFY(uitkomst.Gelukt);
        QVERIFY(uitkomst.LijstenLegen);
        QCOMPARE(uitkomst.Toernooikeuzes, (QStringList{u"2. Snelschaak"_qs, u"3. Toernooi 2"_qs}));
    }

    void bestandenlijst()
    {
        Programmatoestand t;
        for (int k = 1; k <= MaxNbestanden; ++k)
            t.Bestandenlijst[k] = u"oud.htm"_qs;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, {{u"C1Index.htm"_qs, {}}, {u"b.htm"_qs, {}}, {u".verborgen.htm"_qs, {}}, {u"sub/"_qs, {}}},
                     uitkomst));
        QVERIFY(uitkomst.Gelukt);
        QCOMPARE(t.Bestandenlijst[1], u"b.htm"_qs);
        QCOMPARE(t.Bestandenlijst[2], u"C1Index.htm"_qs);
        QCOMPARE(t.Bestandenlijst[3], QString());
        QCOMPARE(t.Bestandenlijst[MaxNbestanden], QString());
    }

    // A new scan overwrites only what it finds: later entries, the other fields of an
    // entry and the current choice stay until the user chooses again.
    void rest()
    {
        Programmatoestand t;
        TToernooi eerste = Toernooi(u'4', u"Oud"_qs, 2, 5);
        eerste.Plaats = u"Utrecht"_qs;
        eerste.Nspelers = 12;
        const TToernooi tweede = Toernooi(u'8', u"Ouder"_qs, 1, 3);
        t.Toernooienlijst[1] = eerste;
        t.Toernooienlijst[2] = tweede;
        t.Ntoernooien = 2;
        t.Toernooinr = 2;
        t.Toernooi = tweede;
        t.VoorbereidingenOK = true;

        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, {{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, Menu("Open NK")}, {u"C1R1Uitslagen.htm"_qs, {}}},
                     uitkomst));
        QVERIFY(uitkomst.Gelukt);
        QCOMPARE(t.Ntoernooien, 1);
        TToernooi verwacht = Toernooi(u'1', u"Open NK"_qs, 1, 1);
        verwacht.Plaats = u"Utrecht"_qs;
        verwacht.Nspelers = 12;
        QCOMPARE(t.Toernooienlijst[1], verwacht);
        QCOMPARE(t.Toernooienlijst[2], tweede);
        QCOMPARE(t.Toernooinr, 2);
        QCOMPARE(t.Toernooi, tweede);
        QVERIFY(t.VoorbereidingenOK);
        QCOMPARE(uitkomst.Toernooikeuzes, QStringList{u"1. Open NK"_qs});
    }

    // The menu page is read from the scanned folder, whatever the current directory.
    void menupaginaUitGescandeMap()
    {
        QTemporaryDir elders;
        QVERIFY(elders.isValid());
        QVERIFY(MaakMap(elders.path(), {{u"C1Menu.htm"_qs, Menu("Verkeerd")}, {u"C2Menu.htm"_qs, Menu("Verkeerd")}}));
        const QString vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elders.path()));
        auto terug = qScopeGuard([&] { QDir::setCurrent(vorige); });

        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, {{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, Menu("Goed")}, {u"C2Index.htm"_qs, {}}},
                     uitkomst));
        QCOMPARE(Gevonden(t), (QList{Toernooi(u'1', u"Goed"_qs, 100, 0), Toernooi(u'2', u"Toernooi 2"_qs, 100, 0)}));
        QCOMPARE(QDir::currentPath(), elders.path());
    }

    void legeListing_data()
    {
        QTest::addColumn<Bestanden>("bestanden");
        QTest::addColumn<QString>("submap");
        QTest::newRow("empty folder") << Bestanden{} << QString();
        QTest::newRow("only sub-folders") << Bestanden{{u"C1Index.htm/"_qs, {}}, {u"sub/"_qs, {}}} << QString();
        QTest::newRow("only hidden files") << Bestanden{{u".C1Index.htm"_qs, {}}} << QString();
        QTest::newRow("folder that does not exist") << Bestanden{} << u"weg"_qs;
    }
    // Nothing listed: failure, yet the lists are reset and the count goes to 0;
    // the file and tournament tables keep the previous scan's contents.
    void legeListing()
    {
        QFETCH(Bestanden, bestanden);
        QFETCH(QString, submap);
        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, TweeOudeToernooien, uitkomst));
        QCOMPARE(t.Ntoernooien, 2);
        const QList<TToernooi> oud = Gevonden(t);

        QTemporaryDir map;
        QVERIFY(map.isValid());
        QVERIFY(MaakMap(map.path(), bestanden));
        uitkomst = DoorzoekWebsitebestanden(t, submap.isEmpty() ? map.path() : map.filePath(submap));
        QVERIFY(!uitkomst.Gelukt);
        QVERIFY(uitkomst.LijstenLegen);
        QCOMPARE(uitkomst.Toernooikeuzes, QStringList());
        QCOMPARE(t.Ntoernooien, 0);
        QCOMPARE(t.Bestandenlijst[1], u"C1Index.htm"_qs);
        QCOMPARE(t.Bestandenlijst[5], u"C2Menu.htm"_qs);
        QCOMPARE(t.Toernooienlijst[1], oud[0]);
        QCOMPARE(t.Toernooienlijst[2], oud[1]);
    }

    void duizendBestanden()
    {
        Bestanden bestanden = Opvulling(MaxNbestanden - 1);
        bestanden.insert(u"C7Index.htm"_qs, {});
        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, bestanden, uitkomst));
        QVERIFY(uitkomst.Gelukt);
        QCOMPARE(uitkomst.Toernooikeuzes, QStringList{u"7. Toernooi 1"_qs});
        QCOMPARE(t.Bestandenlijst[MaxNbestanden], u"p0999.htm"_qs);
    }

    // The 1001st name fails the scan before anything is analysed: the window keeps
    // offering the previous scan's tournaments, and the tables still hold them.
    void meerDanDuizendBestanden()
    {
        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, TweeOudeToernooien, uitkomst));
        const QList<TToernooi> oud = Gevonden(t);

        Bestanden bestanden = Opvulling(MaxNbestanden);
        bestanden.insert(u"C7Index.htm"_qs, {});
        QVERIFY(Scan(t, bestanden, uitkomst));
        QVERIFY(!uitkomst.Gelukt);
        QVERIFY(!uitkomst.LijstenLegen);
        QCOMPARE(uitkomst.Toernooikeuzes, QStringList());
        QCOMPARE(t.Bestandenlijst[1], u"C7Index.htm"_qs);
        QCOMPARE(t.Bestandenlijst[MaxNbestanden], u"p0999.htm"_qs);
        QCOMPARE(t.Ntoernooien, 2);
        QCOMPARE(Gevonden(t), oud);
    }

    // A tenth index page fails the scan; the nine before it have been filled in,
    // with the pages analysed so far, but the count and the window's lists stay.
    void tiendeToernooi()
    {
        Programmatoestand t;
        Scanuitkomst uitkomst;
        QVERIFY(Scan(t, TweeOudeToernooien, uitkomst));

        Bestanden tien{{u"C9R3Uitslagen.htm"_qs, {}}, {u"CAIndex.htm"_qs, {}}, {u"CAR1Uitslagen.htm"_qs, {}}};
        for (int n = 1; n <= MaxNtoernooien; ++n)
            tien.insert(QStringLiteral("C%1Index.htm").arg(n), {});
        QVERIFY(Scan(t, tien, uitkomst));
        QVERIFY(!uitkomst.Gelukt);
        QVERIFY(!uitkomst.LijstenLegen);
        QCOMPARE(uitkomst.Toernooikeuzes, QStringList());
        QCOMPARE(t.Ntoernooien, 2);
        QCOMPARE(t.Toernooienlijst[1], Toernooi(u'1', u"Toernooi 1"_qs, 100, 0));
        QCOMPARE(t.Toernooienlijst[9], Toernooi(u'9', u"Toernooi 9"_qs, 3, 3));
    }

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

QTEST_GUILESS_MAIN(TstWebsitescan)
#include "tst_websitescan.moc"
