// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rating-list steps: the settings read at start, step 2's checks, a list
// the director gives, dropped files and the list's age below step 1.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Instellingenbestand.h"
#include "stappen/Ratingliststappen.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsfout.h"
#include "werkmap/Werkmappen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two list rows without a header line, each holding a number, name, empty title, federation,
// rating, games, birth year and sex. The tests also use these bytes as a fingerprint: a list that
// was kept or taken in has to equal them byte for byte, so a change of line endings on the way
// would show up.
const QByteArray Lijst = "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n8123456;Bos, Els;;NED;987;14;2009;V\r\n";

} // namespace

// The tests share one temporary directory, which plays the program directory, and Qt Test runs
// init before every test function and every data row. A test may therefore leave files behind, but
// has to make each file it relies on itself; only the empty LIJSTEN and DATA folders are there
// beforehand.
class TstRatingliststappen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_map;

    // Returns a new state by value, so a step that changes it touches no other test. ProgramDir is
    // the temporary directory, which makes RatinglijstPad(m_map.path(), ...) in the tests name the
    // same list file that the step works on. A null QChar stands for a kind not yet chosen.
    Programmatoestand Toestand(QChar soort) const
    {
        Programmatoestand t;
        t.ProgramDir = m_map.path();
        t.Ratingsoort = soort;
        return t;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_map.isValid());
        // removeRecursively deletes the directory itself as well as its contents, so the call to
        // Maak after it has to bring the path back. In Maak's entries a name ending in a slash is
        // a folder.
        QDir(m_map.path()).removeRecursively();
        HULP(Maak(m_map.path(), {{u"LIJSTEN/"_qs, {}}, {u"DATA/"_qs, {}}}));
    }

    // What the settings file gives, and one box naming what it ignored, with the file.
    void downloadinstellingen_data()
    {
        QTest::addColumn<QByteArray>("inhoud"); // empty: no file
        QTest::addColumn<QString>("kop"); // empty: no box
        QTest::addColumn<int>("genegeerd");
        QTest::addColumn<QString>("rapid"); // the address the rapid list comes from
        // Taken from default-constructed settings, so the expected value follows the built-in
        // address without repeating it here.
        const QString standaard = Downloadinstellingen().adres(u'R');
        // The rapid value is only a path; the expected address in the rows below shows it
        // completed with a scheme and host.
        const QByteArray eigen = "[Ratinglijst]\nRapid=/eigen/RAPID.zip\n";
        QTest::newRow("no file") << QByteArray() << QString() << 0 << standaard;
        QTest::newRow("an address of its own") << eigen << QString() << 0 << u"https://www.knsb.nl/eigen/RAPID.zip"_qs;
        // One refused value does not spoil the rest: the plain-HTTP line is ignored, while the
        // rapid line in the same file still counts.
        QTest::newRow("one plain-HTTP address")
            << eigen + "Klassiek=http://elders.example/K.zip\n"
            << u"Een instelling is genegeerd"_qs << 1 << u"https://www.knsb.nl/eigen/RAPID.zip"_qs;
        QTest::newRow("two values ignored")
            << eigen + "Klassiek=http://elders.example/K.zip\nSnel=ftp://elders.example/S.zip\n"
            << u"Instellingen zijn genegeerd"_qs << 2 << u"https://www.knsb.nl/eigen/RAPID.zip"_qs;
        // The valid rapid line followed by MaxInstellingenbytes of filler exceeds the limit by
        // exactly the length of that first part. The file is then refused as a whole, so even the
        // rapid address falls back to the built-in one. The 1 stands for the single line of
        // explanation, not for a number of values.
        QTest::newRow("a file too large: all built in") << eigen + QByteArray(MaxInstellingenbytes, '#')
                                                        << u"Het instellingenbestand is genegeerd"_qs << 1 << standaard;
    }
    void downloadinstellingen()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, kop);
        QFETCH(int, genegeerd);
        QFETCH(QString, rapid);
        const QString pad = m_map.filePath(u"ratingrapportage.ini"_qs);
        // For the row without contents nothing is written, so the reader meets a path that does
        // not exist and has to give the defaults without a box.
        if (!inhoud.isEmpty())
            HULP(Maak(m_map.path(), {{u"ratingrapportage.ini"_qs, inhoud}}));

        const Stapuitkomst<Downloadinstellingen> gelezen = LeesDownloadinstellingen(pad);
        // Settings come back in every row, also when the file was refused, so a caller can go on
        // with them after showing the box.
        QVERIFY(gelezen.waarde);
        QCOMPARE(gelezen.waarde->adres(u'R'), rapid);
        if (kop.isEmpty()) {
            QCOMPARE(gelezen.meldingen, Meldingen());
            return;
        }
        QCOMPARE(gelezen.meldingen.size(), 1);
        const Melding &melding = gelezen.meldingen.front();
        QCOMPARE(melding.tekst, kop);
        const QStringList regels = melding.toelichting.split(u'\n');
        // The explanation has one line for each ignored item and a last line naming the file: two
        // ignored values make three lines.
        QCOMPARE(regels.size(), genegeerd + 1);
        QCOMPARE(regels.last(), u"Instellingenbestand: "_qs + Padtekst(pad));
    }

    void downloadvoortgang_data()
    {
        QTest::addColumn<qint64>("ontvangen");
        QTest::addColumn<qint64>("totaal");
        QTest::addColumn<QString>("tekst");
        // A kB is 1024 bytes here: 12293 bytes received give 12, and the 5 odd bytes disappear.
        QTest::newRow("size known") << qint64(12 * 1024 + 5) << qint64(340 * 1024)
                                    << u"Ratinglijst downloaden: 12 van 340 kB"_qs;
        // A negative total means that the size is not known, and the text then leaves out the
        // "van" part.
        QTest::newRow("size unknown") << qint64(2048) << qint64(-1) << u"Ratinglijst downloaden: 2 kB"_qs;
        // A total of 0 is treated like an unknown size, so the text never reads "0 van 0 kB".
        QTest::newRow("size announced as 0") << qint64(0) << qint64(0) << u"Ratinglijst downloaden: 0 kB"_qs;
    }
    void downloadvoortgang()
    {
        QFETCH(qint64, ontvangen);
        QFETCH(qint64, totaal);
        QFETCH(QString, tekst);
        QCOMPARE(Downloadvoortgangstekst(ontvangen, totaal), tekst);
    }

    // Step 2 and the import need a kind with a list: the national ones and FIDE's.
    void downloadbezwaar()
    {
        // A question mark and a null character both count as no choice. The extra parentheses are
        // needed because QCOMPARE is a macro, which would otherwise split its arguments at the
        // comma inside the braces.
        QCOMPARE(Downloadbezwaar(Toestand(u'?')), (Meldingen{{u"Eerst Ratingsoort kiezen"_qs, {}}}));
        QCOMPARE(Downloadbezwaar(Toestand(QChar())), (Meldingen{{u"Eerst Ratingsoort kiezen"_qs, {}}}));
        QCOMPARE(Downloadbezwaar(Toestand(u'K')), Meldingen());
        QCOMPARE(Downloadbezwaar(Toestand(u'B')), Meldingen());
    }

    // A failed download keeps the old list, and its box offers a list of the director's own.
    void downloadMislukt()
    {
        HULP(Maak(m_map.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, Lijst}}));
        Downloadinstellingen nergens;
        // Points the download at a port on this machine where no server is expected, so that it
        // fails without needing the network.
        nergens.Basisadres = u"https://127.0.0.1:1"_qs;
        const Meldingen meldingen = DownloadRatinglijst(Toestand(u'K'), nergens, {});
        QCOMPARE(meldingen.size(), 1);
        QCOMPARE(meldingen[0].tekst, u"Downloaden of unzippen van ratinglijst mislukt"_qs);
        QVERIFY(meldingen[0].fout);
        QCOMPARE(meldingen[0].vervolg, Melding::Vervolg::ZelfEenLijstKiezen);
        // The newlines on both sides require the sentence to be a line of its own with text before
        // and after it. After a failed import of an own file it is the last line instead, as
        // leesRatinglijstIn checks.
        QVERIFY2(meldingen[0].toelichting.contains(u"\nDe vorige lijst is onveranderd gebleven.\n"_qs),
                 qPrintable(meldingen[0].toelichting));
        QCOMPARE(InhoudVanBestand(RatinglijstPad(m_map.path(), u'K')), Lijst);
    }

    // A list whose name tells of another kind is read in only once confirmed.
    void soortvraag_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("vraag"); // empty: none
        QTest::newRow("the chosen kind's name") << u"KLASSIEK.csv"_qs << QString();
        QTest::newRow("a name that tells nothing") << u"leden.csv"_qs << QString();
        QTest::newRow("another kind's name, in lower case")
            << u"rapid.csv"_qs << u"Dit lijkt de lijst voor KNSB Rapid. Toch inlezen als KNSB Klassiek?"_qs;
    }
    void soortvraag()
    {
        QFETCH(QString, naam);
        QFETCH(QString, vraag);
        HULP(Maak(m_map.path(), {{naam, Lijst}}));
        // The question depends on the name here: every row holds the same contents, and the chosen
        // kind is K throughout.
        const Meldingen vragen = Soortvraag(Toestand(u'K'), m_map.filePath(naam));
        if (vraag.isEmpty()) {
            QCOMPARE(vragen, Meldingen());
            return;
        }
        // Only the text and the two buttons are filled in. The whole message is compared, so a
        // question that also came marked as an error would fail.
        Melding verwacht{vraag, {}};
        verwacht.knoppen = QStringList{u"Toch inlezen"_qs, u"Annuleren"_qs};
        QCOMPARE(vragen, Meldingen{verwacht});
    }

    // A list taken in says so and stands in LIJSTEN; a file that is no list leaves the old one.
    // A list that could not be taken in says what the director still has: the
    // previous list, or none yet.
    void vorigeLijst_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("hadLijst");
        QTest::addColumn<QString>("zin");
        const QString blijft = u"De vorige lijst is onveranderd gebleven."_qs;
        const QString geen = u"Er is nog geen lijst voor KNSB Klassiek."_qs;
        QTest::newRow("download, a list before") << true << true << blijft;
        QTest::newRow("download, no list yet") << true << false << geen;
        QTest::newRow("own file, a list before") << false << true << blijft;
        QTest::newRow("own file, no list yet") << false << false << geen;
    }
    void vorigeLijst()
    {
        QFETCH(bool, download);
        QFETCH(bool, hadLijst);
        QFETCH(QString, zin);
        HULP(Maak(m_map.path(), {{u"foto.jpg"_qs, ""}, {u"LIJSTEN/"_qs, {}}}));
        if (hadLijst)
            HULP(Maak(m_map.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, Lijst}}));
        Downloadinstellingen nergens;
        nergens.Basisadres = u"https://127.0.0.1:1"_qs;
        // Both routes are made to fail, the download by its unreachable address and the import by
        // an empty file that is no list. They must put the same sentence on the second line of
        // their explanation.
        const Meldingen meldingen = download ? DownloadRatinglijst(Toestand(u'K'), nergens, {})
                                             : LeesRatinglijstIn(Toestand(u'K'), m_map.filePath(u"foto.jpg"_qs));
        QCOMPARE(meldingen.size(), 1);
        const QStringList regels = meldingen[0].toelichting.split(u'\n');
        // value(1) gives an empty string when there is no second line, so a short explanation
        // fails the comparison instead of stopping the test on an index out of range.
        QCOMPARE(regels.value(1), zin);
        // The sentence about the previous list may appear only if there was one, which also rules
        // out both sentences in one box.
        QCOMPARE(regels.contains(u"De vorige lijst is onveranderd gebleven."_qs), hadLijst);
    }

    void leesRatinglijstIn()
    {
        // The old list holds "oud", which differs from the new contents, so the checks below can
        // tell which of the two is standing in LIJSTEN.
        HULP(Maak(m_map.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "oud"}, {u"eigen.csv"_qs, Lijst}, {u"foto.jpg"_qs, ""}}));
        const Meldingen fout = LeesRatinglijstIn(Toestand(u'K'), m_map.filePath(u"foto.jpg"_qs));
        QCOMPARE(fout.size(), 1);
        QCOMPARE(fout[0].tekst, u"Inlezen van ratinglijst mislukt"_qs);
        QVERIFY(fout[0].fout);
        QVERIFY2(fout[0].toelichting.endsWith(u".\nDe vorige lijst is onveranderd gebleven."_qs),
                 qPrintable(fout[0].toelichting));
        QCOMPARE(InhoudVanBestand(RatinglijstPad(m_map.path(), u'K')), QByteArray("oud"));

        // This import runs after the failed one, on the same directory, and so replaces a list
        // that is still there. The result is named after the chosen kind, KLASSIEK.csv, and not
        // after the given file, eigen.csv.
        const Meldingen goed = LeesRatinglijstIn(Toestand(u'K'), m_map.filePath(u"eigen.csv"_qs));
        QCOMPARE(goed.size(), 1);
        QCOMPARE(goed[0].tekst, u"Ratinglijst ingelezen: KLASSIEK.csv"_qs);
        QVERIFY(!goed[0].fout);
        QCOMPARE(InhoudVanBestand(RatinglijstPad(m_map.path(), u'K')), Lijst);
    }

    void gesleepteLijst_data()
    {
        QTest::addColumn<QStringList>("paden");
        QTest::addColumn<QString>("lijst"); // empty: none
        QTest::addColumn<QString>("uitleg"); // empty: no box
        QTest::newRow("none") << QStringList() << QString() << QString();
        QTest::newRow("one") << QStringList{u"/a/KLASSIEK.zip"_qs} << u"/a/KLASSIEK.zip"_qs << QString();
        // With more than one file none is picked, not even the first; the box gives the number
        // dropped.
        QTest::newRow("three") << QStringList{u"/a"_qs, u"/b"_qs, u"/c"_qs} << QString()
                               << u"Er zijn 3 bestanden op het venster gesleept; sleep één ratinglijst (een ZIP- of "
                                  "CSV-bestand)."_qs;
    }
    void gesleepteLijst()
    {
        QFETCH(QStringList, paden);
        QFETCH(QString, lijst);
        QFETCH(QString, uitleg);
        const Stapuitkomst<QString> gekozen = GesleepteLijst(paden);
        // value_or makes a missing choice equal to the empty string that the rows use for none.
        QCOMPARE(gekozen.waarde.value_or(QString()), lijst);
        QCOMPARE(gekozen.meldingen,
                 (uitleg.isEmpty() ? Meldingen() : Meldingen{{u"Inlezen van ratinglijst mislukt"_qs, uitleg, true}}));
    }

    // A dropped or given folder is step 4's, a ZIP of web pages step 3's, any
    // other file the list import's.
    void bestemming()
    {
        // The two ZIP files differ in what they hold, a web page or a CSV list, and the folder is
        // empty, so being a folder is enough for step 4.
        HULP(Maak(m_map.path(),
                  {{u"paginas.zip"_qs, Zipbytes({{u"C1R1Uitslagen.htm"_qs, "<html>"}})},
                   {u"RAPID.zip"_qs, Zipbytes({{u"RAPID.csv"_qs, Lijst}})},
                   {u"lijst.csv"_qs, Lijst},
                   {u"webpaginas/"_qs, {}}}));
        QCOMPARE(BestemmingVan(m_map.filePath(u"webpaginas"_qs)), Bestemming::Websitemap);
        QCOMPARE(BestemmingVan(m_map.filePath(u"paginas.zip"_qs)), Bestemming::Websitezip);
        QCOMPARE(BestemmingVan(m_map.filePath(u"RAPID.zip"_qs)), Bestemming::Ratinglijst);
        QCOMPARE(BestemmingVan(m_map.filePath(u"lijst.csv"_qs)), Bestemming::Ratinglijst);
        QCOMPARE(BestemmingVan(m_map.filePath(u"weg.csv"_qs)), Bestemming::Ratinglijst); // its import says why
    }

    // A list given before a federation kind is chosen takes the kind its name tells.
    void soortVanLijst()
    {
        Programmatoestand t = Toestand(QChar());
        // A name that tells nothing gives no kind and must leave the state untouched.
        QCOMPARE(KiesSoortVanLijst(t, m_map.filePath(u"lijst.csv"_qs)), std::optional<Ratinglijstsoort>());
        QVERIFY(t.Ratingsoort.isNull());
        // On success the kind is both returned and written into the state. The next check builds
        // on this: with R now set, a list named SNEL changes nothing.
        QCOMPARE(KiesSoortVanLijst(t, m_map.filePath(u"RAPID.csv"_qs)), std::optional(Ratinglijstsoort::Rapid));
        QCOMPARE(t.Ratingsoort, QChar(u'R'));
        QCOMPARE(KiesSoortVanLijst(t, m_map.filePath(u"SNEL.csv"_qs)),
                 std::optional<Ratinglijstsoort>()); // a kind is chosen
        QCOMPARE(t.Ratingsoort, QChar(u'R'));
        // A question mark counts as not chosen, just like the null character above, so the name
        // may decide again.
        t = Toestand(u'?');
        QCOMPARE(KiesSoortVanLijst(t, m_map.filePath(u"KLASSIEK.csv"_qs)), std::optional(Ratinglijstsoort::Klassiek));
        QCOMPARE(t.Ratingsoort, QChar(u'K'));
        // A FIDE kind has a list of its own: the question of another kind (Soortvraag) comes first.
        t = Toestand(u'F');
        QCOMPARE(KiesSoortVanLijst(t, m_map.filePath(u"KLASSIEK.csv"_qs)), std::optional<Ratinglijstsoort>());
        QCOMPARE(t.Ratingsoort, QChar(u'F'));
    }

    // The text below step 1: the list's date, and from 61 days a warning.
    void lijstleeftijd_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<int>("dagen"); // the list's age; -1: no list
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("verouderd");
        // Without a usable kind the text stays empty, although a list three days old is on disk;
        // "Nog geen lijst" is kept for a kind that was chosen.
        QTest::newRow("no usable kind") << QChar(u'?') << 3 << QString() << false;
        QTest::newRow("a FIDE kind: the national list is not its") << QChar(u'F') << 3 << u"Nog geen lijst"_qs << false;
        QTest::newRow("no list yet") << QChar(u'K') << -1 << u"Nog geen lijst"_qs << false;
        // Counted back from 1 December 2024, 60 days is 2 October and 61 days is 1 October. These
        // two rows hold the limit from both sides: 60 is still fresh, 61 is outdated. Day and
        // month are written without a leading zero.
        QTest::newRow("60 days") << QChar(u'K') << 60 << u"Lijst van 2-10-2024"_qs << false;
        QTest::newRow("61 days") << QChar(u'K') << 61 << u"Lijst van 1-10-2024"_qs << true;
    }
    void lijstleeftijd()
    {
        QFETCH(QChar, soort);
        QFETCH(int, dagen);
        QFETCH(QString, tekst);
        QFETCH(bool, verouderd);
        // The current time is passed in, so the result does not depend on the day the test runs.
        // Noon leaves room on both sides: a clock change of an hour between the two dates cannot
        // move the list to another day.
        const QDateTime nu(QDate(2024, 12, 1), QTime(12, 0));
        if (dagen >= 0) {
            HULP(Maak(m_map.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, Lijst}}));
            QFile lijst(RatinglijstPad(m_map.path(), u'K'));
            // setFileTime works only on an open file. ReadWrite opens it without emptying it, so
            // the list keeps its contents and only its date moves.
            QVERIFY(lijst.open(QIODevice::ReadWrite));
            QVERIFY(lijst.setFileTime(nu.addDays(-dagen), QFileDevice::FileModificationTime));
        }
        const Lijstleeftijd leeftijd = LijstleeftijdVan(Toestand(soort), nu);
        QCOMPARE(leeftijd.tekst, tekst);
        QCOMPARE(leeftijd.verouderd, verouderd);
        // The explanation is present exactly when the list is outdated, so a caller can rely on
        // either one.
        QCOMPARE(leeftijd.uitleg.isEmpty(), !verouderd);
    }
};

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstRatingliststappen)
#include "tst_ratingliststappen.moc"
