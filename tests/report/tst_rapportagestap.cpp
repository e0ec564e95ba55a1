/*
 * Runs the whole step from result pages to report through MaakRapportage(), on a program state
 * filled by hand. One test saves the report and compares the file's bytes with an expected file;
 * the others check the outcome's kind and message, and what stays in the state after a failure.
 * The class shares a temporary program folder with a rating list in it, and the process's current
 * folder, from which the result pages are read. That current folder has to be right before
 * MaakRapportage() is called, so a test that changes it puts it back.
 */
#include "Testarchief.h"
#include "report/Rapportage.h"
#include "report/Rapportagestap.h"
#include "report/Rapportbestand.h"
#include "state/Bereikfout.h"
#include "state/Programmatoestand.h"
#include "state/Werkmappen.h"
#include "webpages/Uitslagenlezer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// RR_VOORBEELD has to be a string literal set by the build, since QStringLiteral works on
// literals. It is the root of the example pages, the rating list and the expected report.
const QString Fixture = QStringLiteral(RR_VOORBEELD);

// The state as the steps before the report leave it: a folder with tournaments
// numbered 2 and 3, the second of them chosen, its details confirmed.
void Voorbereid(Programmatoestand &t, const QString &programDir)
{
    t.ProgramDir = programDir;
    // The default kind is K, which the full report test uses with KLASSIEK.csv; the table in
    // controles_data() sets other kinds.
    t.Ratingsoort = u'K';
    t.Ntoernooien = 2;
    // The list is filled from index 1; index 0 is left alone.
    t.Toernooienlijst[1] = TToernooi{u'2', u"Voorjaarscompetitie 2024"_qs, {}, {}, {}, {}, {}, {}, {}, 1, 3, 0};
    t.Toernooienlijst[2] = TToernooi{u'3', u"Snelschaak Open"_qs, {}, {}, {}, {}, {}, {}, {}, 1, 3, 0};
    // This is the place in Toernooienlijst, not the tournament's own number: place 2 holds the
    // tournament marked 3.
    t.Toernooinr = 2;
    // The numbers at the end set rounds 1 to 3 and a player count of 0.
    // mislukteRondeHoudtEerdereRondes() relies on that 0 to see that no players were counted.
    t.Toernooi = TToernooi{u'2',
                           u"Snelschaak Open"_qs,
                           u"Utrecht"_qs,
                           u"NED"_qs,
                           u"2024/03/12"_qs,
                           u"2024/03/26"_qs,
                           u"Zwitsers"_qs,
                           u"P. Scheids"_qs,
                           u"15 min + 5 s"_qs,
                           1,
                           3,
                           0};
    t.VoorbereidingenOK = true;
}


} // namespace

// The tests share the folders that initTestCase() sets up, but each makes its own
// Programmatoestand, so what one run reads into the state does not reach the next.
class TstRapportagestap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programDir;
    // The current folder belongs to the whole process, so the old one is kept for
    // cleanupTestCase() to restore.
    QString m_vorigeMap;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        // The folders must exist before the copy below, because QFile::copy does not create them.
        MaakWerkmappen(m_programDir.path());
        QVERIFY(QFile::copy(Fixture + u"/LIJSTEN/KLASSIEK.csv"_qs, LijstenMap(m_programDir.path()) + u"/KLASSIEK.csv"_qs));
        // Must be read before setCurrent() below, or the old folder is lost.
        m_vorigeMap = QDir::currentPath();
        // The folder choice leaves the web-pages folder current; the pages are read from there.
        QVERIFY(QDir::setCurrent(Fixture + u"/webpaginas"_qs));
    }
    void cleanupTestCase() { QDir::setCurrent(m_vorigeMap); }

    // The whole report through the core, compared byte for byte with the checked-in file.
    void rapportVanToernooiDrie()
    {
        Programmatoestand t;
        Voorbereid(t, m_programDir.path());
        const RapportageUitkomst uitkomst = MaakRapportage(t);
        QCOMPARE(uitkomst.soort, RapportageUitkomst::Soort::Rapport);
        // One player of the example is missing from the rating list. That does not stop the
        // report; the name is passed on in the outcome.
        QCOMPARE(uitkomst.nietGevonden, QStringList{u"Maria Smit, Anna"_qs});

        QString fout;
        // The report is saved and read back, so the comparison covers the character conversion and
        // line ends as well as the lines themselves.
        const QString pad = RapportPad(t.ProgramDir);
        QVERIFY2(BewaarRapport(pad, Rapporttekst(uitkomst.regels), fout), qPrintable(fout));

        const QString verwacht = Fixture + u"/verwacht/Rapport.txt"_qs;
        // With this variable set, the new report replaces the expected file, and the comparison
        // below then passes by construction. It is meant for a deliberate change of the report.
        if (qEnvironmentVariableIsSet("RR_VERWACHT_BIJWERKEN")) {
            // QFile::copy refuses to write over an existing file, so the old one has to go first.
            QFile::remove(verwacht);
            QVERIFY(QFile::copy(pad, verwacht));
        }
        if (InhoudVanBestand(pad) != InhoudVanBestand(verwacht)) {
            QProcess diff;
            // Runs the system's diff to show where the files differ; --text keeps it from
            // reporting just "binary files differ" when it meets bytes outside ASCII. Without a
            // diff program the output is empty, but QFAIL still fails the test.
            diff.start(u"diff"_qs, {u"-u"_qs, u"--text"_qs, verwacht, pad});
            diff.waitForFinished();
            qWarning().noquote() << diff.readAllStandardOutput();
            QFAIL("the report differs from verwacht/Rapport.txt (tools/verwacht-bijwerken.sh accepts a deliberate change)");
        }
    }

    void controles_data()
    {
        QTest::addColumn<int>("toernooinr");
        QTest::addColumn<bool>("voorbereid");
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<int>("rmin");
        QTest::addColumn<int>("rmax");
        QTest::addColumn<int>("uitkomst");
        QTest::addColumn<QString>("melding");
        using S = RapportageUitkomst::Soort;
        // The kinds go into the table as int, a type Qt Test can store and print without a
        // declaration.
        const int melding = int(S::Melding);
        // The details are unconfirmed here too and the kind is F, yet the outcome is GeenToernooi
        // with no message: the missing tournament takes precedence over the other two.
        QTest::newRow("no tournament") << 0 << false << QChar(u'F') << 1 << 3 << int(S::GeenToernooi) << QString();
        QTest::newRow("details not confirmed")
            << 2 << false << QChar(u'K') << 1 << 3 << melding << u"Onvoldoende gegevens om een rapportage te maken"_qs;
        QTest::newRow("FIDE") << 2 << true << QChar(u'F') << 1 << 3 << melding << u"Geen bruikbare Ratinglijst gekozen"_qs;
        // A default QChar is the null character, which stands for a state in which no kind was
        // set; it gets the same message as F.
        QTest::newRow("no kind chosen") << 2 << true << QChar() << 1 << 3 << melding << u"Geen bruikbare Ratinglijst gekozen"_qs;
        // Round 0 is tried as a round and fails, so the message names 0.
        QTest::newRow("no round chosen") << 2 << true << QChar(u'R') << 0 << 0 << melding << u"FOUT in Ronde 0"_qs;
        // Rounds 2 and 3 have pages, so the first failure is at 4 and round 5 is not the one
        // named.
        QTest::newRow("round without page") << 2 << true << QChar(u'S') << 2 << 5 << melding << u"FOUT in Ronde 4"_qs;
        // From 3 to 1 there is no round to read, so none can fail, and a report still comes out.
        QTest::newRow("first round after the last") << 2 << true << QChar(u'K') << 3 << 1 << int(S::Rapport) << QString();
    }
    void controles()
    {
        QFETCH(int, toernooinr);
        QFETCH(bool, voorbereid);
        QFETCH(QChar, soort);
        QFETCH(int, rmin);
        QFETCH(int, rmax);
        QFETCH(int, uitkomst);
        QFETCH(QString, melding);
        Programmatoestand t;
        Voorbereid(t, m_programDir.path());
        // The row's values go in after Voorbereid(), which would otherwise put its own defaults
        // over them.
        t.Toernooinr = toernooinr;
        t.VoorbereidingenOK = voorbereid;
        t.Ratingsoort = soort;
        t.Toernooi.Rmin = rmin;
        t.Toernooi.Rmax = rmax;
        const RapportageUitkomst u = MaakRapportage(t);
        QCOMPARE(int(u.soort), uitkomst);
        QCOMPARE(u.melding, melding);
        // Lines and kind must agree: a refused report has no lines, and a made one has some, even
        // when its range of rounds is empty.
        QCOMPARE(u.regels.isEmpty(), u.soort != RapportageUitkomst::Soort::Rapport);
    }

    // Rounds read before a failing round stay read; the report is not made.
    void mislukteRondeHoudtEerdereRondes()
    {
        Programmatoestand t;
        Voorbereid(t, m_programDir.path());
        // Rounds 1 to 3 can be read and round 4 cannot, so the run breaks off halfway.
        t.Toernooi.Rmax = 5;
        QCOMPARE(MaakRapportage(t).melding, u"FOUT in Ronde 4"_qs);
        // The white player of game 1 in round 3 is still in the state after the failure.
        QCOMPARE(t.Uitslagenlijst(3, VlakWit, 1), u"De Wit, Jan"_qs);
        QCOMPARE(t.Toernooi.Nspelers, 0);
    }

    // Tests the limit of 200 players from both sides: exactly 200 gives a report, and a further
    // round with other players throws Bereikfout.
    void teVeelSpelers()
    {
        Programmatoestand t;
        Voorbereid(t, m_programDir.path());
        // One round, 7, so the first report depends on the page written below and nothing else.
        t.Toernooi.Rmin = t.Toernooi.Rmax = 7;
        QTemporaryDir paginas;
        QFile pagina(paginas.filePath(Uitslagenbestandsnaam(u'3', 7)));
        QVERIFY(pagina.open(QIODevice::WriteOnly));
        pagina.write("gespeeld op 1-1-2024</b>\nWitspeler\n");
        // A hundred games with names that differ by k, W 1 to W 100 and Z 1 to Z 100, give 200
        // different players on one page.
        for (int k = 1; k <= 100; ++k)
            pagina.write(QStringLiteral("<a href=\"a.htm\">W %1</a><a href=\"b.htm\">Z %1</a><td align=\"center\">1-0\n")
                             .arg(k).toLatin1());
        // Closing writes the buffered page to disk; MaakRapportage() opens the file itself, by its
        // name.
        pagina.close();
        QVERIFY(QDir::setCurrent(paginas.path()));
        QCOMPARE(MaakRapportage(t).soort, RapportageUitkomst::Soort::Rapport); // exactly 200 players

        // Round 6 now comes before round 7 and brings the players of an example page on top of the
        // 200.
        t.Toernooi.Rmin = 6;
        QVERIFY(QFile::copy(Fixture + u"/webpaginas/C3R1Uitslagen.htm"_qs, paginas.filePath(Uitslagenbestandsnaam(u'3', 6))));
        QVERIFY_THROWS_EXCEPTION(Bereikfout, MaakRapportage(t));
        // Goes back to the example pages before paginas is destroyed, which removes the folder
        // that is current until here.
        QVERIFY(QDir::setCurrent(Fixture + u"/webpaginas"_qs));
    }
};

QTEST_GUILESS_MAIN(TstRapportagestap)
#include "tst_rapportagestap.moc"
