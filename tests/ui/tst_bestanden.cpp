// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Steps 2 and 3 through the window: the rating list download and the ZIP of web pages.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "Testserver.h"
#include "Venstertest.h"
#include "ui/Berichtvenster.h"
#include "werkmap/Mapgeheugen.h"
#include "werkmap/Werkmappen.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// Drives the window through a rating list download, a list given by hand and the unpacking of web
// pages, against real files in temporary folders and a local test server. A test puts files in
// place, prepares the answers, clicks or sends an event, and then compares the recorded boxes and
// the files on disk. Most of the weight lies on what must not change: a failed or cancelled step
// has to leave the folders as they were. The server is shared by the download tests, while the
// window and its folders are new for each test run or data row.
class TstBestanden : public QObject
{
    Q_OBJECT

    Testserver m_server;

    // Maps a path to its contents. The name in bold in C1Menu.htm is the one step 4 must show
    // later, as "1. Zomeropen".
    static Mapinhoud Paginas()
    {
        return {{u"toernooi/C1Index.htm"_qs, "<html></html>\r\n"},
                {u"toernooi/C1Menu.htm"_qs, "<b>Zomeropen</b><br>\r\n</html>\r\n"},
                {u"toernooi/C1R1Uitslagen.htm"_qs, "<html></html>\r\n"}};
    }

private Q_SLOTS:
    // Qt Test calls this once before the other tests and skips them when it fails, so a missing
    // server is reported here and not as a row of failed downloads.
    void initTestCase()
    {
        QString fout;
        QVERIFY2(m_server.start(fout), qPrintable(fout));
    }

    // The rows with a bad member put it after the three good pages, so an unpacker that wrote
    // members as it met them would leave those pages behind and be caught.
    void zipbestand_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<QString>("reden");
        QTest::addColumn<bool>("uitgepakt");
        QList<Testlid> paginas;
        for (auto [pad, inhoud] : Paginas().asKeyValueRange())
            paginas.append({pad, inhoud});
        const QStringList fout{u"FOUT: geen geldig ZIP-bestand"_qs};
        // %1: the DATA folder; %2 the folder the pages came out in.
        QTest::newRow("web pages") << Zipbytes(paginas) << QStringList{u"3 bestanden uitgepakt in %1"_qs}
                                   << u"Ze staan in de map %2. Kies die map bij stap 4, \"Kies "
                                      "Websitebestanden-map\"; de keuze begint daar."_qs
                                   << true;
        QTest::newRow("not a ZIP") << QByteArray("<html>geen archief</html>") << fout
                                   << u"Het bestand is geen ZIP-archief."_qs << false;
        // Seen from DATA, "../../" ends above the program folder. The message must quote the path
        // as it stands in the archive.
        QTest::newRow("member climbing out")
            << Zipbytes(QList<Testlid>(paginas) << Testlid{u"../../buiten.htm"_qs, "x"}) << fout
            << u"Het bestand \"../../buiten.htm\" in het ZIP-bestand heeft een pad buiten de doelmap."_qs << false;
        QTest::newRow("absolute member")
            << Zipbytes(QList<Testlid>(paginas) << Testlid{u"/tmp/buiten.htm"_qs, "x"}) << fout
            << u"Het bestand \"/tmp/buiten.htm\" in het ZIP-bestand heeft een pad buiten de doelmap."_qs << false;
        // The saved report stays: a member of that name at the top is left out, and the message says so.
        QTest::newRow("a member named like the saved report")
            << Zipbytes(QList<Testlid>(paginas) << Testlid{u"RAPPORT.TXT"_qs, "een ander rapport"})
            << QStringList{u"De websitebestanden zijn uitgepakt, behalve RAPPORT.TXT"_qs}
            << u"Een bestand met die naam zou het opgeslagen rapport in de map DATA vervangen; dat rapport is "
               "onveranderd gebleven."_qs
            << true;
    }
    void zipbestand()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QStringList, meldingen);
        QFETCH(QString, reden);
        QFETCH(bool, uitgepakt);
        Venstertest v;
        const QString zip = v.programDir() + u"/paginas.zip"_qs;
        HULP(Maak(v.programDir(), {{u"paginas.zip"_qs, bestand}, {u"DATA/Rapport.txt"_qs, "mijn rapport"}}));
        // Taken after Maak, so that the ZIP itself and the earlier report count as files that must
        // stay.
        const Mapinhoud vooraf = InhoudVan(v.programDir());

        v.dialogen().bestandsantwoorden = {zip};
        v.klik("bZipbestand");
        // The messages show paths in the platform's own notation, so the expected text needs
        // toNativeSeparators, while the paths compared below keep forward slashes.
        const QString data = u'"' + QDir::toNativeSeparators(DataMap(v.programDir())) + u'"';
        // A message without %1 comes back from arg unchanged, though Qt logs a warning about the
        // missing marker.
        for (QString &melding : meldingen)
            melding = melding.arg(data);
        // Replacing the marker as plain text leaves a reason without %2 as it is.
        reden.replace(u"%2"_qs, u'"' + QDir::toNativeSeparators(DataMap(v.programDir()) + u"/toernooi"_qs) + u'"');
        QCOMPARE(v.dialogen().meldingen, meldingen);
        QCOMPARE(v.dialogen().toelichtingen, reden.isEmpty() ? QStringList() : QStringList{reden});
        // The chosen path is kept in the failing rows too.
        QCOMPARE(v.toestand().ZIPnaam, zip);
        // The expected folder is the earlier one plus the pages, if unpacked. RAPPORT.TXT is not
        // added, and Rapport.txt must still read "mijn rapport": the two names count as the same
        // although their case differs.
        Mapinhoud verwacht = vooraf;
        if (uitgepakt) {
            for (auto [pad, inhoud] : Paginas().asKeyValueRange())
                verwacht.insert(u"DATA/"_qs + pad, inhoud);
            // InhoudVan lists a folder as a path ending in a slash with empty contents, so the new
            // subfolder needs an entry of its own.
            verwacht.insert(u"DATA/toernooi/"_qs, {});
        }
        // Comparing the whole program folder also catches leftovers, such as a temporary file or
        // half of the pages.
        QCOMPARE(InhoudVan(v.programDir()), verwacht);

        if (uitgepakt) { // the folder the pages came out in is where step 4 starts
            v.dialogen().mapantwoorden = {DataMap(v.programDir()) + u"/toernooi"_qs};
            v.klik("bWebsitebestanden");
            QCOMPARE(v.dialogen().startmappen.last(), DataMap(v.programDir()) + u"/toernooi"_qs);
            // Shows that the unpacked pages can really be read: the name comes from the contents
            // of C1Menu.htm.
            QCOMPARE(v.lijst("cbToernooinaam")->itemText(0), u"1. Zomeropen"_qs);
        }
    }

    // The ZIP and own-list dialogs start where the director chose a file last,
    // also in a later run; a folder that is gone falls back to the usual start.
    void mappenOnthouden()
    {
        const QByteArray zip = Zipbytes({{u"C1Index.htm"_qs, "i"}});
        Venstertest v;
        HULP(Maak(v.programDir(), {{u"elders/paginas.zip"_qs, zip}}));
        // One answer for three clicks: the first picks the file, the later two are cancelled, yet
        // each still records where its dialog started.
        v.dialogen().bestandsantwoorden = {v.programDir() + u"/elders/paginas.zip"_qs};
        v.klik("bZipbestand");
        v.klik("bZipbestand");
        // The folders are remembered in a file whose path is derived from that of the settings
        // file. Finding the group there shows that the memory outlives the window.
        const QString instellingen = QString::fromUtf8(InhoudVanBestand(Geheugenbestand(v.instellingenbestand())));
        QVERIFY2(instellingen.contains(u"[Mappen]"_qs), qPrintable(instellingen));
        // The first dialog starts in DATA, the second in "elders", where the first choice was
        // made.
        QCOMPARE(v.dialogen().startmappen, (QStringList{DataMap(v.programDir()), v.programDir() + u"/elders"_qs}));

        // The remembered path is still in the file but no longer exists, so the third dialog must
        // go back to DATA.
        QVERIFY(QDir(v.programDir() + u"/elders"_qs).removeRecursively());
        v.klik("bZipbestand");
        QCOMPARE(v.dialogen().startmappen.last(), DataMap(v.programDir()));
    }

    // Names from outside are shown as they stand: Qt would take "<img src=...>"
    // for markup and open that path as an image (a device or a FIFO hangs the window).
    void tekstBlijftTekst()
    {
        // The name climbs out of the target folder on purpose: that makes the unpacking fail with
        // a message that quotes it.
        const QString naam = u"../<img src=/dev/zero>.htm"_qs;
        Venstertest v;
        HULP(Maak(v.programDir(), {{u"paginas.zip"_qs, Zipbytes({{naam, "x"}})}}));
        v.dialogen().bestandsantwoorden = {v.programDir() + u"/paginas.zip"_qs};
        v.klik("bZipbestand");
        QCOMPARE(v.dialogen().meldingen, QStringList{u"FOUT: geen geldig ZIP-bestand"_qs});
        QCOMPARE(v.dialogen().fouten, v.dialogen().meldingen); // shown as an error
        // Testdialogen records texts but draws nothing, so the real box is built here from the
        // recorded texts to look at its labels.
        Berichtvenster box(Berichtvenster::Soort::Bericht, v.dialogen().meldingen[0], v.dialogen().toelichtingen[0],
                           {u"OK"_qs}, 0);
        box.plaatsOpScherm();
        auto *toelichting = box.findChild<QLabel *>(u"lBerichttoelichting"_qs);
        // A QLabel left at its default, Qt::AutoText, decides for itself whether a text is markup;
        // with PlainText it cannot.
        QCOMPARE(toelichting->textFormat(), Qt::PlainText);
        QCOMPARE(toelichting->text(),
                 u"Het bestand \"%1\" in het ZIP-bestand heeft een pad buiten de doelmap."_qs.arg(naam));
        QCOMPARE(box.findChild<QLabel *>(u"lBerichttekst"_qs)->textFormat(), Qt::PlainText);
    }

    // A settings file that is no plain file is never read for a folder: a FIFO would hang the window.
    void mappenNietUitFifo()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        Venstertest v;
        // Opening a FIFO to read waits until something writes to it, so a window that tried would
        // hang here and not fail with a message.
        QVERIFY(MaakFifo(v.instellingenbestand()));
        v.klik("bZipbestand");
        // No answer is prepared, so the dialog is cancelled; its start in DATA is what counts.
        QCOMPARE(v.dialogen().startmappen, QStringList{DataMap(v.programDir())});
    }

    // Unpacking shows its progress by member count, and "Annuleren" keeps DATA as it was.
    void uitpakkenAnnuleren()
    {
        QList<Testlid> leden;
        for (int i = 1; i <= 50; ++i)
            leden.append({u"C1R%1Uitslagen.htm"_qs.arg(i), "nieuw"});
        // DATA already holds a file with the name of the first member. "oud" against "nieuw" shows
        // whether a cancelled run has overwritten it.
        Venstertest v;
        HULP(Maak(v.programDir(), {{u"paginas.zip"_qs, Zipbytes(leden)}, {u"DATA/C1R1Uitslagen.htm"_qs, "oud"}}));
        const Mapinhoud vooraf = InhoudVan(v.programDir());
        QString tekst;
        // klik returns only when the step is over, so the cancel is queued beforehand and runs
        // when the unpacking lets events through. Should no progress dialog be found, tekst stays
        // empty and the comparison below fails.
        QTimer::singleShot(0, &v.venster(), [&] {
            if (auto *voortgang = v.venster().findChild<QProgressDialog *>(u"dlgVoortgang"_qs)) {
                tekst = voortgang->labelText();
                voortgang->cancel();
            }
        });
        v.dialogen().bestandsantwoorden = {v.programDir() + u"/paginas.zip"_qs};
        v.klik("bZipbestand");
        // The label is read before a member has been counted, hence 0 of the 50 made above.
        QCOMPARE(tekst, u"Websitebestanden uitpakken: 0 van 50 bestanden"_qs);
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Het uitpakken is afgebroken"_qs});
        QCOMPARE(v.dialogen().toelichtingen, QStringList{u"De map DATA is onveranderd gebleven."_qs});
        QCOMPARE(InhoudVan(v.programDir()), vooraf);
    }

    // Once step 3 or a download has ended, whichever way, its progress
    // dialog is hidden and will not show itself over the box that follows.
    void voortgangNaDeStap_data()
    {
        // Two ways to fail: a file that cannot be read as a ZIP at all, and a readable one with a
        // forbidden member.
        QTest::addColumn<QByteArray>("zip");
        QTest::newRow("no archive") << QByteArray("geen zip");
        QTest::newRow("a member outside the target") << Zipbytes({{u"../C1Index.htm"_qs, "i"}});
    }
    void voortgangNaDeStap()
    {
        QFETCH(QByteArray, zip);
        Venstertest v;
        HULP(Maak(v.programDir(), {{u"paginas.zip"_qs, zip}}));
        int boxen = 0;
        // bijBox runs at the moment the box would show, which is when a progress dialog that is
        // still alive could cover it.
        v.dialogen().bijBox = [&] {
            ++boxen;
            for (const QProgressDialog *voortgang : v.venster().findChildren<QProgressDialog *>()) {
                QVERIFY(!voortgang->isVisible());
                // A QProgressDialog shows itself from a timer after its minimum duration. Being
                // hidden is therefore not enough; a timer still running would bring it up later.
                for (const QTimer *klok : voortgang->findChildren<QTimer *>())
                    QVERIFY2(!klok->isActive(), "the progress dialog would show itself over the box");
            }
        };
        v.dialogen().bestandsantwoorden = {v.programDir() + u"/paginas.zip"_qs};
        v.klik("bZipbestand");
        // A QVERIFY inside the lambda returns from the lambda only, so the failure has to be
        // picked up here.
        QVERIFY(!QTest::currentTestFailed());
        // Without this count the test would also pass if no box came and the checks above never
        // ran.
        QCOMPARE(boxen, 1);
    }

    // A file where the DATA folder should be: the message says so, and does not
    // call the archive invalid.
    void dataIsEenBestand()
    {
        Venstertest v;
        // The path has to be free before a plain file named DATA can be put there.
        QVERIFY(QDir(DataMap(v.programDir())).removeRecursively());
        HULP(Maak(v.programDir(),
                  {{u"DATA"_qs, "geen map"}, {u"paginas.zip"_qs, Zipbytes({{u"C1Index.htm"_qs, "i"}})}}));
        v.dialogen().bestandsantwoorden = {v.programDir() + u"/paginas.zip"_qs};
        v.klik("bZipbestand");
        QCOMPARE(v.dialogen().meldingen,
                 QStringList{u"FOUT: het ZIP-bestand kan niet in de map DATA worden uitgepakt"_qs});
        QCOMPARE(
            v.dialogen().toelichtingen,
            QStringList{QStringLiteral("De map \"%1\" kan niet worden aangemaakt: er staat een bestand met die naam.")
                            .arg(QDir::toNativeSeparators(DataMap(v.programDir())))});
        // The file in the way belongs to the user and must not be removed to make room for the
        // folder.
        QCOMPARE(InhoudVanBestand(DataMap(v.programDir())), QByteArray("geen map"));
    }

    void download_data()
    {
        QTest::addColumn<QByteArray>("archief");
        QTest::addColumn<bool>("annuleren");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("toelichting"); // its first line
        // The one line has the eight fields of a real list with a number in front, so it passes as
        // a rating list.
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        const QString mislukt = u"Downloaden of unzippen van ratinglijst mislukt"_qs;
        const QString geslaagd = u"Downloaden van Ratinglijst geslaagd"_qs;
        QTest::newRow("new list") << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}}) << false << geslaagd << QString();
        // C3 BC is the ü in UTF-8. The r after it is no hexadecimal digit, so the escape ends
        // where it should.
        QTest::newRow("new list in UTF-8")
            << Zipbytes({{u"KLASSIEK.csv"_qs, "8012345;J\xC3\xBCrgens, Jan;;NED;1834;;1987;M\r\n"}}) << false
            << geslaagd << u"De lijst was in UTF-8 opgeslagen en is omgezet."_qs;
        QTest::newRow("cancelled") << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}}) << true << mislukt
                                   << u"Het downloaden is afgebroken."_qs;
        // The archive itself is sound here; it lacks the one member that belongs to the chosen
        // kind.
        QTest::newRow("archive without the list") << Zipbytes({{u"RAPID.csv"_qs, lijst}}) << false << mislukt
                                                  << u"Het ZIP-bestand bevat geen KLASSIEK.csv."_qs;
        QTest::newRow("error page") << QByteArray("<html>fout</html>") << false << mislukt
                                    << u"Het bestand is geen ZIP-archief."_qs;
    }
    void download()
    {
        QFETCH(QByteArray, archief);
        QFETCH(bool, annuleren);
        QFETCH(QString, melding);
        QFETCH(QString, toelichting);
        // Each row gets a server folder of its own, so an archive offered for one row cannot be
        // fetched by another.
        const QString servermap = m_server.nieuweServermap();
        HULP(m_server.bied(servermap + u"/wp-content/uploads/2024/12/KLASSIEK.zip"_qs, archief));

        Venstertest v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.venster()));
        // Two lists are there beforehand: KLASSIEK.csv may be replaced by a successful download,
        // RAPID.csv must not be touched by either outcome.
        HULP(Maak(v.programDir(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "oude lijst"}, {u"LIJSTEN/RAPID.csv"_qs, "rapid"}}));
        const Mapinhoud vooraf = InhoudVan(v.programDir());
        Downloadinstellingen instellingen;
        instellingen.Basisadres = m_server.basis() + servermap;
        instellingen.CaBestand = m_server.certificaat();
        // The window has to know the local address and its certificate before the click, or the
        // download would go elsewhere.
        v.venster().ZetDownloadinstellingen(instellingen);
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);

        // While the transfer runs, a modal progress dialog shows it.
        QString voortgang;
        // Queued before the click because klik blocks during the transfer. The dialog is looked up
        // as the active modal widget, which also checks that the window behind it cannot be used
        // meanwhile.
        QTimer::singleShot(0, &v.venster(), [&] {
            if (auto *dialoog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())) {
                voortgang = dialoog->labelText();
                if (annuleren)
                    dialoog->cancel();
            }
        });
        v.klik("bDownload");
        // Guards the row against passing without a dialog: voortgang is still empty if the timer
        // found none.
        QVERIFY2(voortgang.startsWith(u"Ratinglijst downloaden"_qs), qPrintable(voortgang));
        QCOMPARE(v.dialogen().meldingen, QStringList{melding});
        // Just the first line is compared, since a box may add more below it. For a plain success
        // that line is empty.
        QCOMPARE(v.dialogen().toelichtingen.first().section(u'\n', 0, 0), toelichting);

        const Mapinhoud na = InhoudVan(v.programDir());
        QCOMPARE(na.value(u"LIJSTEN/RAPID.csv"_qs), QByteArray("rapid"));
        if (melding.endsWith(u"geslaagd")) {
            // The archive is kept beside the list, byte for byte as the server sent it.
            QCOMPARE(na.value(u"LIJSTEN/KLASSIEK.zip"_qs), archief);
            QVERIFY(v.dialogen().knoppen.isEmpty());
        } else {
            // After a failure or a cancel the whole folder must be as before: the old list still
            // there and no half-fetched ZIP.
            QCOMPARE(na, vooraf);
            // The failure is put as a question, and with no answer prepared the default button is
            // taken. That no second box was recorded shows that the default does not start an
            // import.
            QCOMPARE(v.dialogen().knoppen, (QList<QStringList>{{u"OK"_qs, u"Zelf een lijst kiezen\u2026"_qs}}));
        }
    }

    // After a failed download the box offers a list the director already has;
    // the file dialog starts in the download folder and offers ZIP and CSV files.
    void zelfEenLijstKiezen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("toelichting");
        // What LIJSTEN/KLASSIEK.csv must hold afterwards: the new list, or "oude lijst" when the
        // import is refused.
        QTest::addColumn<QByteArray>("lijstNa");
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        const QString mislukt = u"Inlezen van ratinglijst mislukt"_qs;
        const QString ingelezen = u"Ratinglijst ingelezen: KLASSIEK.csv"_qs;
        const QString blijft = u"\nDe vorige lijst is onveranderd gebleven."_qs;
        QTest::newRow("ZIP") << u"lijst.zip"_qs << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}}) << ingelezen << QString()
                             << lijst;
        // The member's name differs from KLASSIEK.csv in case alone and must still be found.
        QTest::newRow("ZIP with Klassiek.csv")
            << u"lijst.zip"_qs << Zipbytes({{u"Klassiek.csv"_qs, lijst}}) << ingelezen << QString() << lijst;
        QTest::newRow("ZIP without the list")
            << u"lijst.zip"_qs << Zipbytes({{u"leden.csv"_qs, lijst}}) << mislukt
            << u"Het ZIP-bestand bevat geen KLASSIEK.csv."_qs + blijft << QByteArray("oude lijst");
        QTest::newRow("CSV") << u"KLASSIEK.csv"_qs << lijst << ingelezen << QString() << lijst;
        // The list is stored with one byte for a letter: C3 BC in the chosen file becomes FC in
        // the stored one.
        QTest::newRow("CSV in UTF-8") << u"KLASSIEK.csv"_qs
                                      << QByteArray("8012345;J\xC3\xBCrgens, Jan;;NED;1834;;1987;M\r\n") << ingelezen
                                      << u"De lijst was in UTF-8 opgeslagen en is omgezet."_qs
                                      << QByteArray("8012345;J\xFCrgens, Jan;;NED;1834;;1987;M\r\n");
        // The name ends in .csv, so the refusal has to come from the contents: one line, and none
        // with seven fields and a number in front.
        QTest::newRow("HTML page renamed .csv")
            << u"lijst.csv"_qs << QByteArray("<html><body>404</body></html>\r\n") << mislukt
            << u"De lijst lijkt geen ratinglijst: van de 1 regels hebben er 0 minstens zeven velden met een "
               "relatienummer vooraan."_qs
                + blijft
            << QByteArray("oude lijst");
    }
    void zelfEenLijstKiezen()
    {
        QFETCH(QString, naam);
        QFETCH(QByteArray, bestand);
        QFETCH(QString, melding);
        QFETCH(QString, toelichting);
        QFETCH(QByteArray, lijstNa);
        Venstertest v;
        HULP(Maak(v.programDir(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "oude lijst"}, {u"downloads/"_qs + naam, bestand}}));
        // A base address that answers 404 makes the download fail, which is the way to the
        // question with the second button.
        Downloadinstellingen nergens;
        nergens.Basisadres = m_server.basis() + u"/status/404"_qs;
        nergens.CaBestand = m_server.certificaat();
        v.venster().ZetDownloadinstellingen(nergens);
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        // Buttons count from 0, so 1 is "Zelf een lijst kiezen…".
        v.dialogen().vraagantwoorden = {1};
        v.dialogen().bestandsantwoorden = {v.programDir() + u"/downloads/"_qs + naam};

        v.klik("bDownload");
        // Two boxes in this order: the failed download, then the result of the import. The indexes
        // 0 and 1 below refer to them.
        QCOMPARE(v.dialogen().meldingen, (QStringList{u"Downloaden of unzippen van ratinglijst mislukt"_qs, melding}));
        QCOMPARE(v.dialogen().toelichtingen[1], toelichting);
        QVERIFY2(v.dialogen().toelichtingen[0].startsWith(u"De server antwoordde 404 (niet gevonden) voor "_qs),
                 qPrintable(v.dialogen().toelichtingen[0]));
        QCOMPARE(v.dialogen().startmappen,
                 QStringList{QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)});
        QCOMPARE(v.dialogen().filters, QStringList{u"ZIP- en CSV-bestanden (*.zip *.csv *.ZIP *.CSV)"_qs});
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KLASSIEK.csv"_qs), lijstNa);
        // The chosen file is the user's own: the import, even with a change of encoding, may write
        // to LIJSTEN but not to it.
        QCOMPARE(InhoudVanBestand(v.programDir() + u"/downloads/"_qs + naam), bestand);

        // The next time the dialog starts where the list was chosen.
        v.dialogen().vraagantwoorden = {1};
        // The file answer was used up by the first round, so this dialog is cancelled and merely
        // records its start. The folder is remembered in the rows with a refused list as well.
        v.klik("bDownload");
        QCOMPARE(v.dialogen().startmappen.last(), v.programDir() + u"/downloads"_qs);
    }

    // A ZIP or CSV file dropped on the window is read in as a chosen one; with
    // no federation kind chosen yet, as the kind its name tells.
    void gesleeptBestand()
    {
        Venstertest v;
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        HULP(Maak(v.programDir(), {{u"downloads/RAPID.csv"_qs, lijst}}));
        QMimeData gegevens;
        gegevens.setUrls({QUrl::fromLocalFile(v.programDir() + u"/downloads/RAPID.csv"_qs)});
        // Sends the events a drag would cause straight to the window. Qt delivers a real drop only
        // where the drag was accepted on entering, so that acceptance is checked before the drop
        // is sent. gegevens is read anew on each call and may be changed in between.
        const auto sleep = [&] {
            QDragEnterEvent binnen(QPoint(500, 400), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&v.venster(), &binnen);
            QVERIFY(binnen.isAccepted());
            QDropEvent los(QPointF(500, 400), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&v.venster(), &los);
        };

        HULP(sleep());
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Ratinglijst ingelezen: RAPID.csv"_qs});
        // No kind was chosen, so the name RAPID.csv has to set the list box as well as the state
        // behind it.
        QCOMPARE(v.lijst("cbRatingsoort")->currentText(), u"KNSB Rapid"_qs);
        QCOMPARE(v.toestand().Ratingsoort, QChar(u'R'));
        // The same file again, now with the kind chosen by hand: that must lead to the same import
        // without a question.
        v.kies("cbRatingsoort", u"KNSB Rapid"_qs);
        HULP(sleep());
        QCOMPARE(v.dialogen().meldingen.last(), u"Ratinglijst ingelezen: RAPID.csv"_qs);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/RAPID.csv"_qs), lijst);

        // Anything else is taken too, and told why it is no list; the list stays.
        HULP(Maak(v.programDir(), {{u"downloads/foto.jpg"_qs, QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11)}}));
        // The bytes above are given with their length, 11, because they contain zeros; a plain C
        // string would stop at the first.
        gegevens.setUrls({QUrl::fromLocalFile(v.programDir() + u"/downloads/foto.jpg"_qs)});
        HULP(sleep());
        QCOMPARE(v.dialogen().meldingen.last(), u"Inlezen van ratinglijst mislukt"_qs);
        QVERIFY2(!v.dialogen().toelichtingen.last().isEmpty(), "a reason");
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/RAPID.csv"_qs), lijst);

        // Neither file exists. The message must still be about their number, so the count is
        // checked before the files are.
        gegevens.setUrls(
            {QUrl::fromLocalFile(v.programDir() + u"/a.csv"_qs), QUrl::fromLocalFile(v.programDir() + u"/b.csv"_qs)});
        HULP(sleep());
        QCOMPARE(v.dialogen().meldingen.last(), u"Inlezen van ratinglijst mislukt"_qs);
        QVERIFY(v.dialogen().toelichtingen.last().startsWith(u"Er zijn 2 bestanden op het venster gesleept"_qs));
    }

    // A file the program is started with is taken as a dropped one.
    void bestandVanDeOpdrachtregel()
    {
        Venstertest v;
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        HULP(Maak(v.programDir(), {{u"downloads/RAPID.csv"_qs, lijst}}));
        // Takes plain paths, where a drop brings URLs; the outcome must equal that of the first
        // drop above.
        v.venster().OpenBestanden({v.programDir() + u"/downloads/RAPID.csv"_qs});
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Ratinglijst ingelezen: RAPID.csv"_qs});
        QCOMPARE(v.lijst("cbRatingsoort")->currentText(), u"KNSB Rapid"_qs);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/RAPID.csv"_qs), lijst);
    }

    // A list whose name tells no kind, given before one is chosen, waits for
    // step 1 and is read in once the director chooses.
    void lijstWachtOpDeSoort()
    {
        Venstertest v;
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        HULP(Maak(v.programDir(), {{u"downloads/ledenlijst.csv"_qs, lijst}}));
        // "ledenlijst" points to no kind, so nothing can be written yet: the file name in LIJSTEN
        // depends on the kind.
        v.venster().OpenBestanden({v.programDir() + u"/downloads/ledenlijst.csv"_qs});
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Eerst Ratingsoort kiezen"_qs});
        QCOMPARE(v.dialogen().toelichtingen.last(),
                 u"Aan de naam van ledenlijst.csv is niet te zien welke ratinglijst het is. Kies in stap 1 de soort; "
                 "daarna wordt het bestand ingelezen."_qs);
        v.kies("cbRatingsoort", u"KNSB Snel"_qs);
        // The waiting file is stored under the name of the chosen kind, SNEL.csv, and not under
        // its own.
        QCOMPARE(v.dialogen().meldingen.last(), u"Ratinglijst ingelezen: SNEL.csv"_qs);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/SNEL.csv"_qs), lijst);
        v.kies("cbRatingsoort", u"KNSB Rapid"_qs); // read in once only
        // Two boxes in all: the request and the import. A file still waiting after its import
        // would be read in again as RAPID.csv and add a third.
        QCOMPARE(v.dialogen().meldingen.size(), 2);
    }

    // The web pages given as a ZIP or a folder go to step 3 or 4, never to the list import.
    void websitebestandenGegeven()
    {
        Venstertest v;
        HULP(Maak(v.programDir(),
                  {{u"downloads/toernooi.zip"_qs,
                    Zipbytes({{u"C1Index.htm"_qs, "<html></html>"}, {u"C1R1Uitslagen.htm"_qs, "x"}})}}));
        // A ZIP can hold a list or web pages, and the file name does not settle it; this one must
        // be unpacked into DATA.
        v.venster().OpenBestanden({v.programDir() + u"/downloads/toernooi.zip"_qs});
        const QStringList uitgepakt{
            QStringLiteral("2 bestanden uitgepakt in \"%1\"").arg(QDir::toNativeSeparators(DataMap(v.programDir())))};
        QCOMPARE(v.dialogen().meldingen, uitgepakt);
        QVERIFY(QFile::exists(v.programDir() + u"/DATA/C1R1Uitslagen.htm"_qs));

        v.venster().OpenBestanden({v.kopieerVoorbeeld()});
        // Still the single message of the ZIP: a folder goes to step 4 without a box of its own.
        QCOMPARE(v.dialogen().meldingen, uitgepakt);
        QCOMPARE(v.lijst("cbToernooinaam")->count(), 2);
        // The index is the place in the list, not the tournament's number: number 3 is the second
        // of two entries.
        QCOMPARE(v.lijst("cbToernooinaam")->itemText(1), u"3. Snelschaak Open"_qs);
    }

    // A list whose name tells of another kind than the chosen one: asked first,
    // "Annuleren" (the default) leaves the lists as they were.
    void andereSoort()
    {
        Venstertest v;
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        HULP(Maak(
            v.programDir(),
            {{u"downloads/RAPID.csv"_qs, lijst}, {u"downloads/snel.zip"_qs, Zipbytes({{u"SNEL.csv"_qs, lijst}})}}));
        // The kind is chosen first, so the names of the files below contradict it.
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        QMimeData gegevens;
        const auto sleep = [&](const QString &naam) {
            gegevens.setUrls({QUrl::fromLocalFile(v.programDir() + u"/downloads/"_qs + naam)});
            QDragEnterEvent binnen(QPoint(500, 400), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&v.venster(), &binnen);
            QDropEvent los(QPointF(500, 400), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&v.venster(), &los);
        };
        // No answer is prepared, so the question returns its default, which must be "Annuleren".
        sleep(u"RAPID.csv"_qs);
        QCOMPARE(v.dialogen().meldingen,
                 QStringList{u"Dit lijkt de lijst voor KNSB Rapid. Toch inlezen als KNSB Klassiek?"_qs});
        QCOMPARE(v.dialogen().knoppen.last(), (QStringList{u"Toch inlezen"_qs, u"Annuleren"_qs}));
        QVERIFY(!QFile::exists(LijstenMap(v.programDir()) + u"/KLASSIEK.csv"_qs));

        // 0 is "Toch inlezen". Going on does not make the archive fit: it holds SNEL.csv where the
        // chosen kind needs KLASSIEK.csv, so a failure follows the question.
        v.dialogen().vraagantwoorden = {0};
        sleep(u"snel.zip"_qs);
        // The first message, from the cancelled attempt, is skipped.
        QCOMPARE(v.dialogen().meldingen.mid(1),
                 (QStringList{u"Dit lijkt de lijst voor KNSB Snel. Toch inlezen als KNSB Klassiek?"_qs,
                              u"Inlezen van ratinglijst mislukt"_qs}));

        // An answer serves one question, so it has to be given again.
        v.dialogen().vraagantwoorden = {0};
        sleep(u"RAPID.csv"_qs);
        QCOMPARE(v.dialogen().meldingen.last(), u"Ratinglijst ingelezen: KLASSIEK.csv"_qs);
        // The list is stored as the chosen kind, whatever its own name says.
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KLASSIEK.csv"_qs), lijst);
    }

    // A list copied into LIJSTEN by hand shows its date once the window is activated.
    void lijstMetDeHandGekopieerd()
    {
        Venstertest v;
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        // The label must first say that there is no list, or the later check could pass on an old
        // text.
        QCOMPARE(v.control<QLabel>("lLijstdatum")->text(), u"Nog geen lijst"_qs);
        HULP(Maak(v.programDir(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n"}}));
        // The copy happens outside the window, which is not told of it; its activation is the
        // moment to look again. The event is sent by hand so that the test does not depend on a
        // window manager.
        QEvent actief(QEvent::WindowActivate);
        QApplication::sendEvent(&v.venster(), &actief);
        QVERIFY(v.control<QLabel>("lLijstdatum")->text().startsWith(u"Lijst van "_qs));
    }

    // Below the rating kind: nothing before a kind is chosen, "Nog geen lijst",
    // or the list's date, in a warning colour when it is older than 60 days.
    void lijstleeftijd_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("dagenOud"); // -1: no list
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("waarschuwing");
        const QDateTime nu = QDateTime::currentDateTime();
        // A list is on disk in this row, yet without a chosen kind the label stays empty.
        QTest::newRow("no kind chosen") << QString() << 3 << QString() << false;
        // KLASSIEK.csv exists here too, but it belongs to the national kind and may not be shown
        // for FIDE Klassiek.
        QTest::newRow("FIDE, the national list is not its")
            << u"FIDE Klassiek"_qs << 3 << u"Nog geen lijst"_qs << false;
        QTest::newRow("no list yet") << u"KNSB Klassiek"_qs << -1 << u"Nog geen lijst"_qs << false;
        // The date has no leading zeros: 5 March 2024 is written 5-3-2024.
        QTest::newRow("a recent list") << u"KNSB Klassiek"_qs << 3
                                       << u"Lijst van "_qs + nu.addDays(-3).toString(u"d-M-yyyy") << false;
        // 70 days is past the limit of 60, and 3 days in the row above is well within it.
        QTest::newRow("a list of two months ago")
            << u"KNSB Klassiek"_qs << 70 << u"Lijst van "_qs + nu.addDays(-70).toString(u"d-M-yyyy") << true;
    }
    void lijstleeftijd()
    {
        QFETCH(QString, soort);
        QFETCH(int, dagenOud);
        QFETCH(QString, tekst);
        QFETCH(bool, waarschuwing);
        Venstertest v;
        auto *label = v.control<QLabel>("lLijstdatum");
        QCOMPARE(label->geometry(), QRect(32, 156, 169, 15));
        QVERIFY(label->text().isEmpty());
        if (dagenOud >= 0) {
            HULP(Maak(v.programDir(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "lijst"}}));
            // The age is made by setting the file's modification time, which Qt can do only on an
            // open file.
            QFile lijst(LijstenMap(v.programDir()) + u"/KLASSIEK.csv"_qs);
            QVERIFY(lijst.open(QIODevice::ReadWrite));
            QVERIFY(
                lijst.setFileTime(QDateTime::currentDateTime().addDays(-dagenOud), QFileDevice::FileModificationTime));
        }
        // The kind is chosen after the file has been dated, because that choice fills the label.
        if (!soort.isEmpty())
            v.kies("cbRatingsoort", soort);
        QCOMPARE(label->text(), tekst);
        // Comparing a truth value checks both directions: an old list must have the colour, and a
        // recent or missing one must not.
        QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(176, 64, 0), waarschuwing);
        QCOMPARE(label->toolTip().contains(u"elke maand een nieuwe ratinglijst"), waarschuwing);
    }

    // A settings value that is no https:// address is ignored, once, with its key named.
    void instellingMetHttp()
    {
        // The settings have to be there before the window is built, so they go through the
        // constructor.
        Venstertest v("[Ratinglijst]\nBasisadres=http://www.knsb.nl\n");
        QVERIFY(v.dialogen().meldingen.isEmpty()); // not before the window is up
        v.venster().show();
        // The message comes through the event loop after show(), so the comparison is repeated
        // until it holds or the time is up.
        QTRY_COMPARE(v.dialogen().meldingen, QStringList{u"Een instelling is genegeerd"_qs});
        QVERIFY2(v.dialogen().toelichtingen[0].startsWith(
                     u"De instelling Ratinglijst/Basisadres (\"http://www.knsb.nl\") is genegeerd"_qs),
                 qPrintable(v.dialogen().toelichtingen[0]));
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        // Choosing a kind must not bring the message up a second time.
        QCOMPARE(v.dialogen().meldingen.size(), 1);
    }
};

QTEST_MAIN(TstBestanden)
#include "tst_bestanden.moc"
