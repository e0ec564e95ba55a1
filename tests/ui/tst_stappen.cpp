// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "Venstertest.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsslot.h"
#include "werkmap/Werkmappen.h"
#include "werkmap/Werkmapslot.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

namespace {

// Element n - 1 belongs to grid row n of the tournament details: index 2 is the place in row 3,
// index 3 the federation in row 4, index 4 the start date in row 5. Tests that spoil one value
// rely on this offset, so inserting or reordering an element shifts their targets.
const QStringList Details{u"2"_qs,        u"Snelschaak Open"_qs, u"Utrecht"_qs,
                          u"NED"_qs,      u"2024/03/12"_qs,      u"2024/03/26"_qs,
                          u"Zwitsers"_qs, u"P. Scheids"_qs,      u"15 min + 5 s"_qs};

// A window with the fixture folder scanned and its second tournament ("3. Snelschaak Open") chosen.
void KiesToernooi(Venstertest &v)
{
    // The answers must be queued before the click, because the click itself opens the folder
    // dialog. An answer is used up by one dialog; with none left, the dialog counts as cancelled.
    v.dialogen().mapantwoorden = {v.kopieerVoorbeeld()};
    v.klik("bWebsitebestanden");
    // The entry is picked by its full text, number included. That 3 is the tournament's own
    // number, not its place in the list, where it comes second.
    v.kies("cbToernooinaam", u"3. Snelschaak Open"_qs);
}

// Everything a report needs, with rounds eerste to laatste of that tournament chosen.
void KlaarVoorRapport(Venstertest &v, const QString &eerste, const QString &laatste)
{
    // The order matters: the tournament's choice fills the round lists, so the rounds can only be
    // picked after KiesToernooi. The first round goes before the last, because a last round is
    // checked against the first round in force.
    v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
    KiesToernooi(v);
    v.vulToernooidata(Details);
    v.kies("cbBeginronde", eerste);
    v.kies("cbEindronde", laatste);
}

} // namespace

class TstStappen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rapportageControles_data()
    {
        // The columns are matched by position and type with the values streamed into each row, so
        // a new column needs a value at the same place in every row.
        QTest::addColumn<bool>("toernooi");
        QTest::addColumn<bool>("details");
        QTest::addColumn<QString>("soort"); // an entry to pick, or text to type
        QTest::addColumn<QStringList>("rondes");
        QTest::addColumn<QStringList>("meldingen");
        // Without a tournament the step does nothing and says nothing, so even the list of
        // messages stays empty.
        QTest::newRow("no tournament chosen") << false << true << u"KNSB Klassiek"_qs << QStringList() << QStringList();
        QTest::newRow("details not confirmed") << true << false << u"KNSB Klassiek"_qs << QStringList()
                                               << QStringList{u"Onvoldoende gegevens om een rapportage te maken"_qs};
        // This row lacks rounds as well, yet only the rating list is reported: the check on the
        // kind comes before the check on the rounds.
        QTest::newRow("FIDE") << true << true << u"FIDE"_qs << QStringList()
                              << QStringList{u"Geen bruikbare Ratinglijst gekozen"_qs};
        QTest::newRow("typed kind") << true << true << u"KNSB"_qs << QStringList()
                                    << QStringList{u"Geen bruikbare Ratinglijst gekozen"_qs};
        QTest::newRow("no round chosen") << true << true << u"KNSB Snel"_qs << QStringList()
                                         << QStringList{u"Onvoldoende gegevens om een rapportage te maken"_qs};
        QTest::newRow("last round chosen first")
            << true << true << u"KNSB Rapid"_qs << QStringList{u"Ronde 2"_qs, u"Ronde 3"_qs}
            << QStringList(); // no players, so no one missing
    }
    void rapportageControles()
    {
        QFETCH(bool, toernooi);
        QFETCH(bool, details);
        QFETCH(QString, soort);
        QFETCH(QStringList, rondes);
        QFETCH(QStringList, meldingen);
        Venstertest v;
        // findText looks for an exact, case-sensitive match and gives -1 when there is none.
        // "KNSB" therefore does not match "KNSB Klassiek" and is typed as free text.
        if (v.lijst("cbRatingsoort")->findText(soort) >= 0)
            v.kies("cbRatingsoort", soort);
        else
            v.typ("cbRatingsoort", soort);
        if (toernooi)
            KiesToernooi(v);
        if (details)
            v.vulToernooidata(Details);
        if (rondes.size() == 2) {
            // The last round first, then a higher first round: no page is read.
            v.kies("cbEindronde", rondes[0]);
            // Only the choice of a last round is tested against the other end, as rondekeuzes
            // shows. Picking last round 2 and then first round 3 is thus accepted and leaves the
            // empty range 3 to 2, which still gives a report.
            v.kies("cbBeginronde", rondes[1]);
        }
        v.dialogen().meldingen.clear();
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, meldingen);
        // isHidden reads the panel's own flag, so the check holds whether or not the window itself
        // is on the screen. Only the row with rounds gets as far as showing the report.
        QCOMPARE(v.paneel("pRapportage")->isHidden(), rondes.isEmpty());
        // The errors were not cleared before the click, unlike the messages, so this also proves
        // that none of the choices made above raised an error.
        QVERIFY(v.dialogen().fouten.isEmpty());
    }

    // A failing round leaves an earlier report's panel and text as they were.
    void mislukteRonde()
    {
        Venstertest v;
        // Rounds 1 to 3 put the round that will fail in the middle, with a readable page before it
        // and after it.
        KlaarVoorRapport(v, u"Ronde 1"_qs, u"Ronde 3"_qs);
        v.klik("bRapportage");
        const QString rapport = v.control<QPlainTextEdit>("mRapportage")->toPlainText();
        QVERIFY(rapport.startsWith(u"012 Snelschaak Open\n"_qs));

        // In the page name C3 is the tournament and R2 the round. Checking the result of the
        // removal proves the file was there, so the failure below comes from its absence and not
        // from a wrong path.
        QVERIFY(QFile::remove(v.programDir() + u"/webpaginas/C3R2Uitslagen.htm"_qs));
        v.dialogen().meldingen.clear();
        // The second click must read the pages again; a report built from remembered pages would
        // not notice the missing one.
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, QStringList{u"FOUT in Ronde 2"_qs});
        QVERIFY(!v.paneel("pRapportage")->isHidden());
        QCOMPARE(v.control<QPlainTextEdit>("mRapportage")->toPlainText(), rapport);
    }

    // Follows Rmin and Rmax in the window's state while rounds are picked, refused, typed and
    // carried over to another tournament. A value of 0 means that no round is chosen.
    void rondekeuzes()
    {
        Venstertest v;
        KiesToernooi(v);
        v.kies("cbBeginronde", u"Ronde 3"_qs);
        // Equal ends are allowed: the single message expected below comes from the next pick,
        // where 2 is less than 3.
        v.kies("cbEindronde", u"Ronde 3"_qs);
        v.kies("cbEindronde", u"Ronde 2"_qs);
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Eindronde mag niet kleiner zijn dan Beginronde"_qs});
        QCOMPARE(v.dialogen().fouten, v.dialogen().meldingen); // shown as an error
        QCOMPARE(v.toestand().Toernooi.Rmax, 3);
        QCOMPARE(v.lijst("cbEindronde")->currentText(), u"Ronde 3"_qs); // the round in force, not the one refused

        v.typ("cbBeginronde", u"x"_qs); // typed text that is no round chooses none
        QCOMPARE(v.toestand().Toernooi.Rmin, 0);
        // A valid pick replaces the 0 left by the typed text, so the range carried to the next
        // tournament is 2 to 3.
        v.kies("cbBeginronde", u"Ronde 2"_qs);

        // Another tournament with these rounds keeps them, and its lists show them.
        v.kies("cbToernooinaam", u"2. Voorjaarscompetitie 2024"_qs);
        // Toernooinr is the place in the list, counted from 1, with 0 for none. The entry numbered
        // 2 comes first and so gives 1.
        QCOMPARE(v.toestand().Toernooinr, 1);
        QCOMPARE(v.toestand().Toernooi.Naam, u"Voorjaarscompetitie 2024"_qs);
        QCOMPARE(v.toestand().Toernooi.Rmin, 2);
        QCOMPARE(v.toestand().Toernooi.Rmax, 3);
        QCOMPARE(v.lijst("cbBeginronde")->currentText(), u"Ronde 2"_qs);
        QCOMPARE(v.lijst("cbEindronde")->currentText(), u"Ronde 3"_qs);
        QCOMPARE(v.lijst("cbEindronde")->count(), 3);

        // A last round typed that the tournament does not have: step 9 asks for step 7.
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        // With the rating kind and the details in order, the last round is the only thing missing,
        // so the explanation must name step 7 and nothing else.
        v.vulToernooidata(Details);
        v.typ("cbEindronde", u"Ronde 9"_qs);
        QCOMPARE(v.toestand().Toernooi.Rmax, 0);
        v.dialogen().meldingen.clear();
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Onvoldoende gegevens om een rapportage te maken"_qs});
        QCOMPARE(v.dialogen().toelichtingen.last(), u"Nog te doen: de eindronde kiezen (stap 7)."_qs);
        QVERIFY(v.paneel("pRapportage")->isHidden());

        // Text that matches no entry undoes the choice completely: number, name and round lists
        // are emptied, so nothing of the earlier tournament can end up in a report.
        v.typ("cbToernooinaam", u"iets"_qs);
        QCOMPARE(v.toestand().Toernooinr, 0);
        QCOMPARE(v.toestand().Toernooi.Nr, QChar(u'0'));
        QVERIFY(v.toestand().Toernooi.Naam.isEmpty());
        QCOMPARE(v.lijst("cbBeginronde")->count(), 0);
    }

    // Each row replaces one value in an otherwise valid set. rij is the grid row, counted from 1,
    // and an empty melding means that the details are accepted.
    void toernooidata_data()
    {
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QString>("melding");
        QTest::newRow("all filled") << 3 << u"Utrecht"_qs << QString();
        QTest::newRow("blanks count as filled") << 7 << u"  "_qs << QString();
        // The federation is measured without trimming, so three blanks meet the length of 3.
        QTest::newRow("three blanks as federation") << 4 << u"   "_qs << QString();
        QTest::newRow("empty name") << 2 << QString() << u"Het veld \"Toernooinaam+\" is niet ingevuld"_qs;
        QTest::newRow("empty place") << 3 << QString() << u"Het veld \"Plaats+\" is niet ingevuld"_qs;
        QTest::newRow("empty time control") << 9 << QString() << u"Het veld \"Speeltempo+\" is niet ingevuld"_qs;
        QTest::newRow("two-letter federation")
            << 4 << u"NL"_qs << u"Het veld \"Federatie\" moet 3 karakters lang zijn"_qs;
        QTest::newRow("four-letter federation")
            << 4 << u"NEDR"_qs << u"Het veld \"Federatie\" moet 3 karakters lang zijn"_qs;
        // An empty federation gets the message about its length, not the one about an empty field,
        // because the length check covers that row.
        QTest::newRow("empty federation") << 4 << QString() << u"Het veld \"Federatie\" moet 3 karakters lang zijn"_qs;
    }
    void toernooidata()
    {
        QFETCH(int, rij);
        QFETCH(QString, waarde);
        QFETCH(QString, melding);
        Venstertest v;
        KiesToernooi(v);
        QStringList waarden = Details;
        // The grid row counts from 1 and the list from 0: row 4, the federation, is waarden[3].
        waarden[rij - 1] = waarde;
        v.vulToernooidata(waarden);
        QCOMPARE(v.dialogen().meldingen, melding.isEmpty() ? QStringList() : QStringList{melding});
        QCOMPARE(v.toestand().VoorbereidingenOK, melding.isEmpty());
        // The panel closes only when the details are accepted; after a refusal it stays open so
        // that the values can be corrected.
        QCOMPARE(v.paneel("pToernooidata")->isHidden(), melding.isEmpty());
        // Rows above the failing one have been taken over.
        QCOMPARE(v.toestand().Toernooi.Naam, rij > 2 || melding.isEmpty() ? Details[1] : u"Snelschaak Open"_qs);
    }

    // Row 1 shows the tournament's own number, the one its entry and pages carry.
    void toernooinrInGrid_data()
    {
        QTest::addColumn<QString>("toernooi"); // an entry to pick; empty: none chosen
        QTest::addColumn<QString>("nummer");
        QTest::newRow("none chosen") << QString() << QString();
        QTest::newRow("first in the list, numbered 2") << u"2. Voorjaarscompetitie 2024"_qs << u"2"_qs;
        QTest::newRow("second in the list, numbered 3") << u"3. Snelschaak Open"_qs << u"3"_qs;
    }
    void toernooinrInGrid()
    {
        QFETCH(QString, toernooi);
        QFETCH(QString, nummer);
        Venstertest v;
        v.dialogen().mapantwoorden = {v.kopieerVoorbeeld()};
        v.klik("bWebsitebestanden");
        if (!toernooi.isEmpty())
            v.kies("cbToernooinaam", toernooi);
        // Opens the grid without filling it in, so the cell read next holds what the window itself
        // put there.
        v.klik("bToernooidata");
        QCOMPARE(v.control<QTableWidget>("sgToernooidata")->item(1, 1)->text(), nummer);
    }

    // Step 8 again while the report shows: a start date years from the rounds
    // is asked about first ("Annuleren" takes nothing over and leaves the grid
    // open), and details taken over say that the report must be made again.
    void toernooidataBijEenRapport_data()
    {
        QTest::addColumn<int>("antwoord"); // at the question about the date
        QTest::newRow("Toch overnemen") << 0;
        QTest::newRow("Annuleren") << 1;
    }
    void toernooidataBijEenRapport()
    {
        QFETCH(int, antwoord);
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");
        // Drops what the first report brought up, so that the question about the date is the first
        // message in the list.
        v.dialogen().meldingen.clear();
        QStringList details = Details;
        details[4] = u"2042/03/12"_qs;
        v.dialogen().vraagantwoorden = {antwoord};
        v.vulToernooidata(details);
        // value(0) gives an empty string when no message came, so a missing question fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(v.dialogen().meldingen.value(0), u"Klopt deze datum?"_qs);
        QCOMPARE(v.paneel("pToernooidata")->isHidden(), antwoord == 0);
        QCOMPARE(v.toestand().Toernooi.Begindatum, antwoord == 0 ? u"2042/03/12"_qs : u"2024/03/12"_qs);
        // mid(1) skips the question and keeps all that followed. After cancelling nothing may
        // follow, because the report still agrees with the details in force.
        QCOMPARE(v.dialogen().meldingen.mid(1),
                 antwoord == 0 ? QStringList{u"Het getoonde rapport heeft nog de vorige toernooigegevens"_qs}
                               : QStringList());
    }

    // Two rows are wrong at once, to pin the order of the checks: the federation's length is
    // reported first, although the empty place stands one row higher.
    void toernooidataVolgordeEnAnnuleren()
    {
        Venstertest v;
        KiesToernooi(v);
        QStringList waarden = Details;
        waarden[2].clear(); // place
        waarden[3] = u"NL"_qs; // federation
        v.vulToernooidata(waarden);
        QCOMPARE(v.dialogen().meldingen.last(), u"Het veld \"Federatie\" moet 3 karakters lang zijn"_qs);
        auto *grid = v.control<QTableWidget>("sgToernooidata");
        // Corrects the federation in the grid that is still open and confirms again. The place is
        // still empty, so its message can now come through.
        grid->item(4, 1)->setText(u"NED"_qs);
        v.klik("bToernooidataOK");
        QCOMPARE(v.dialogen().meldingen.last(), u"Het veld \"Plaats+\" is niet ingevuld"_qs);

        v.vulToernooidata(Details);
        QVERIFY(v.toestand().VoorbereidingenOK);
        v.klik("bToernooidata"); // reopened: place and later rows start empty again
        QVERIFY(grid->item(3, 1)->text().isEmpty());
        v.klik("bToernooidataAnnuleren");
        QVERIFY(v.paneel("pToernooidata")->isHidden());
        // Cancelling drops only what the grid shows; the approval and the values accepted earlier
        // remain, so a report can still be made.
        QVERIFY(v.toestand().VoorbereidingenOK);
        QCOMPARE(v.toestand().Toernooi.Plaats, u"Utrecht"_qs);
    }

    // toernooien is what the list must offer after the choice. A row with a message is a refused
    // folder, which must leave the earlier two entries in place.
    void mapkeuze_data()
    {
        QTest::addColumn<QStringList>("bestanden");
        QTest::addColumn<QStringList>("toernooien");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<QString>("reden");
        const QStringList vorige{u"2. Voorjaarscompetitie 2024"_qs, u"3. Snelschaak Open"_qs};
        // The folder is named with its whole path, %1 here.
        // With a tournament chosen, a folder that offers no round changes nothing.
        QTest::newRow("no index page")
            << QStringList{u"C1R1Uitslagen.htm"_qs, u"leesmij.txt"_qs} << vorige
            << QStringList{u"In de map %1 staan geen uitslagenpagina's van een toernooi."_qs}
            << u"Een uitslagenpagina (zoals C1R1Uitslagen.htm) telt alleen met de indexpagina van haar toernooi "
               "(zoals C1Index.htm) in dezelfde map."_qs;
        QTest::newRow("no results page")
            << QStringList{u"C1Index.htm"_qs, u"C1Menu.htm"_qs} << vorige
            << QStringList{u"In de map %1 staan geen uitslagenpagina's."_qs}
            << u"Kies de map met de webpagina's van het toernooi, met een pagina per ronde "
               "zoals C1R1Uitslagen.htm."_qs;
        QTest::newRow("empty folder") << QStringList() << vorige
                                      << QStringList{u"FOUT: geen bruikbare Websitebestanden-map"_qs}
                                      << u"De map bevat geen bestanden."_qs;
        // Counting from 0 up to and including 1000 makes 1001 files, one above the limit.
        QStringList teVeel;
        for (int i = 0; i <= 1000; ++i)
            teVeel.append(QStringLiteral("bestand%1.htm").arg(i));
        QTest::newRow("1001 files") << teVeel << vorige << QStringList{u"FOUT: geen bruikbare Websitebestanden-map"_qs}
                                    << u"De map bevat meer dan 1000 bestanden."_qs;
        // C0Index.htm to C9Index.htm are ten index pages, one more than the nine allowed.
        QStringList tien;
        for (int t = 0; t <= 9; ++t)
            tien.append(QStringLiteral("C%1Index.htm").arg(t));
        QTest::newRow("tenth tournament")
            << tien << vorige << QStringList{u"FOUT: geen bruikbare Websitebestanden-map"_qs}
            << u"De map bevat meer dan 9 toernooien (indexpagina's)."_qs;
        // This folder is accepted. Its index page holds no name, so the entry falls back to
        // "Toernooi" with the number from the file name.
        QTest::newRow("three-digit round") << QStringList{u"C1Index.htm"_qs, u"C1R100Uitslagen.htm"_qs}
                                           << QStringList{u"1. Toernooi 1"_qs} << QStringList() << QString();
    }
    void mapkeuze()
    {
        QFETCH(QStringList, bestanden);
        QFETCH(QStringList, toernooien);
        QFETCH(QStringList, meldingen);
        QFETCH(QString, reden);
        Venstertest v;
        KiesToernooi(v);
        // The messages are not cleared here, so the comparison below also requires that the first
        // folder was accepted without any.
        v.dialogen().toelichtingen.clear();
        const QString eerste = v.toestand().Paginamap;
        const QString map = v.programDir() + u"/tweede"_qs;
        Mapinhoud inhoud;
        for (const QString &naam : bestanden)
            inhoud.insert(naam, "<html></html>\n");
        HULP(Maak(map, inhoud));
        v.dialogen().mapantwoorden = {map};
        v.klik("bWebsitebestanden");
        // Only some messages contain %1. QString::arg leaves a text without a marker unchanged, so
        // one loop serves them all.
        for (QString &melding : meldingen)
            melding = melding.arg(Padtekst(map));
        QCOMPARE(v.dialogen().meldingen, meldingen);
        const bool geweigerd = !meldingen.isEmpty();
        // After a refusal the explanation gets a second line naming the folder still in use, which
        // is the first one and not the one just picked.
        if (geweigerd)
            reden += u"\nHet gekozen toernooi en de ronden blijven; de pagina's worden nog gelezen uit \"%1\"."_qs.arg(
                QDir::toNativeSeparators(eerste));
        QCOMPARE(v.dialogen().toelichtingen, reden.isEmpty() ? QStringList() : QStringList{reden});
        QComboBox *lijst = v.lijst("cbToernooinaam");
        QStringList aangeboden;
        for (int i = 0; i < lijst->count(); ++i)
            aangeboden.append(lijst->itemText(i));
        QCOMPARE(aangeboden, toernooien);
        QCOMPARE(v.toestand().Paginamap, geweigerd ? eerste : map);
        // The tooltip is HTML, so the path is escaped; otherwise a character such as & in a folder
        // name would be read as markup.
        QCOMPARE(v.control<QLabel>("lWebsitemap")->toolTip(),
                 u"<p>%1</p>"_qs.arg(QDir::toNativeSeparators(geweigerd ? eerste : map).toHtmlEscaped()));
        if (bestanden.contains(u"C1R100Uitslagen.htm"_qs)) {
            v.kies("cbToernooinaam", u"1. Toernooi 1"_qs);
            // Of the round number at most two digits count: R100 is offered as "Ronde 10".
            QCOMPARE(v.lijst("cbBeginronde")->itemText(0), u"Ronde 10"_qs);
        }
    }

    // The six clicks give the six start folders compared at the end. Only the second starts in the
    // chosen folder; cancelling it sends the third back to the data folder. The fourth picks the
    // folder again, the zip step starts in the data folder and forgets it, and the last click
    // starts there too.
    void dialoogStartmappen()
    {
        Venstertest v;
        const QString data = DataMap(v.programDir());
        v.dialogen().mapantwoorden = {v.programDir()};
        v.klik("bWebsitebestanden");
        v.klik("bWebsitebestanden"); // cancelled: the chosen folder is forgotten
        v.klik("bWebsitebestanden");
        v.dialogen().mapantwoorden = {v.programDir()};
        v.klik("bWebsitebestanden");
        v.klik("bZipbestand"); // step 3 forgets the folder, even when cancelled
        v.klik("bWebsitebestanden");
        QCOMPARE(v.dialogen().startmappen, (QStringList{data, v.programDir(), data, data, data, data}));
        QVERIFY(v.toestand().WebsiteDir.isEmpty());
    }

    void downloadZonderBondslijst_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("none chosen") << QString();
        QTest::newRow("typed") << u"Klassiek"_qs;
    }
    void downloadZonderBondslijst()
    {
        QFETCH(QString, soort);
        Venstertest v;
        if (!soort.isEmpty())
            v.typ("cbRatingsoort", soort);
        Downloadinstellingen nergens;
        nergens.Basisadres = u"https://127.0.0.1:9"_qs; // any request would fail with another message
        v.venster().ZetDownloadinstellingen(nergens);
        v.klik("bDownload");
        // The kind is checked before any connection is made, so this one message must be the whole
        // list.
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Eerst Ratingsoort kiezen"_qs});
        QVERIFY(QDir(LijstenMap(v.programDir())).isEmpty());
    }

    // A FIDE kind downloads FIDE's list, from the address the settings give it.
    void downloadFide()
    {
        Venstertest v;
        v.kies("cbRatingsoort", u"FIDE Snel"_qs);
        Downloadinstellingen nergens;
        // All three FIDE kinds get an address on this machine, so the test never reaches the real
        // server. The failure expected below shows that a download was tried and not refused for
        // lack of a kind.
        for (const Ratinglijstsoort soort :
             {Ratinglijstsoort::FideKlassiek, Ratinglijstsoort::FideRapid, Ratinglijstsoort::FideSnel})
            nergens.paden.insert(soort, u"https://127.0.0.1:9/players_list.zip"_qs);
        v.venster().ZetDownloadinstellingen(nergens);
        v.klik("bDownload");
        QCOMPARE(v.dialogen().meldingen.value(0), u"Downloaden of unzippen van ratinglijst mislukt"_qs);
        QVERIFY(QDir(LijstenMap(v.programDir())).isEmpty());
    }

    // Errors no handler catches are shown with their own text; the window goes on.
    void foutmeldingen()
    {
        Venstertest v;
        KlaarVoorRapport(v, u"Ronde 1"_qs, u"Ronde 1"_qs);
        v.klik("bRapportage");
        QVERIFY(!v.paneel("pRapportage")->isHidden());

        // The folder goes only after the report has been made, so saving is the first step to miss
        // it.
        QVERIFY(QDir(DataMap(v.programDir())).removeRecursively());
        v.dialogen().meldingen.clear();
        v.klik("bRapportageOpslaan");
        // The system's own words close it, in brackets and in the system's language.
        const QString zelf =
            QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen: de map \"%2\" bestaat niet (")
                .arg(QDir::toNativeSeparators(RapportPad(v.programDir())),
                     QDir::toNativeSeparators(DataMap(v.programDir())));
        QCOMPARE(v.dialogen().fouten.size(), 1);
        const QString fout = v.dialogen().fouten.front();
        // zelf ends with the opening bracket and the closing text is two characters, so a length
        // of more than zelf plus 2 proves that there is some system text between the brackets.
        QVERIFY2(fout.startsWith(zelf) && fout.endsWith(u")."_qs) && fout.size() > zelf.size() + 2, qPrintable(fout));
        QCOMPARE(v.dialogen().meldingen, v.dialogen().fouten); // that box alone: no "Rapport opgeslagen"

        // Two rounds of 100 games between new players each: 400 players.
        QByteArray pagina = "gespeeld op 1-1-2024</b>\nWitspeler\n";
        for (int ronde = 1; ronde <= 2; ++ronde) {
            QByteArray regels = pagina;
            // Game 1 of round 2 becomes "W2 1" against "Z2 1". With the round in each name nobody
            // plays twice: round 1 alone brings exactly 200 players, which still fits, and round 2
            // passes the limit.
            for (int k = 1; k <= 100; ++k)
                regels +=
                    QStringLiteral("<a href=\"a.htm\">W%1 %2</a><a href=\"b.htm\">Z%1 %2</a><td align=\"center\">1-0\n")
                        .arg(ronde)
                        .arg(k)
                        .toLatin1();
            HULP(Maak(v.programDir(), {{QStringLiteral("webpaginas/C3R%1Uitslagen.htm").arg(ronde), regels}}));
        }
        v.kies("cbEindronde", u"Ronde 2"_qs);
        // A text no report could produce, so finding it afterwards proves that the failed attempt
        // did not touch the field.
        v.control<QPlainTextEdit>("mRapportage")->setPlainText(u"vorig rapport"_qs);
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().fouten.last(), u"Geen rapportage gemaakt"_qs);
        QCOMPARE(v.dialogen().foutuitleg.last(),
                 u"De gekozen ronden hebben meer dan 200 spelers, en een rapport heeft er plaats voor 200."_qs);
        QCOMPARE(v.control<QPlainTextEdit>("mRapportage")->toPlainText(), u"vorig rapport"_qs);
    }

    // What the start put right comes once the window is up, and only then
    // does the window say it was shown (the start's record of it may go).
    void startmeldingenGetoond()
    {
        Venstertest v;
        v.venster().MeldBijStart({{u"Een onderbroken uitpakactie is teruggedraaid"_qs, {}}});
        // Starts with a text that is never shown, so a signal that does not come differs from one
        // that comes before the message.
        QStringList gezienBijSignaal{u"geen signaal"_qs};
        // Connected before the window is shown, so the signal cannot be missed. The copy taken in
        // the handler fixes which messages had been shown at that moment.
        QObject::connect(&v.venster(), &TForm1::startGemeld, [&] { gezienBijSignaal = v.dialogen().meldingen; });
        v.venster().show();
        // The message comes through the event loop after show() returns, so the comparison is
        // repeated while events are handled, until it holds or the time is up.
        QTRY_COMPARE(gezienBijSignaal, QStringList{u"Een onderbroken uitpakactie is teruggedraaid"_qs});
    }

    // Before each step the window makes sure its folders are still its own:
    // a lock file deleted and then taken by a second program stops the step.
    void tweedeProgrammaStoptDeStap()
    {
        Venstertest v;
        const auto slot = NeemWerkmapIn(v.programDir());
        QVERIFY(slot && *slot);
        // The window gets a bare pointer; slot remains the owner and has to stay alive while steps
        // are run.
        v.venster().BewaakWerkmapMet(slot->get());
        // The canonical path resolves symbolic links, for instance in the temporary folder, so
        // that it names the same lock file as the one taken above.
        const QString slotbestand = Werkmapslotpad(QFileInfo(DataMap(v.programDir())).canonicalFilePath());
        QVERIFY(QFile::remove(slotbestand));
        // Where the system really removes the name, this creates a new file with its own lock. The
        // first lock is still held, but on a file that can no longer be found by its path.
        const Resultaat<Bestandsslot::Poging> ander = Bestandsslot::Neem(slotbestand);
        QVERIFY2(ander, qPrintable(ander.reden()));
        // Windows may keep a deleted file's name, locked, until its holder closes it.
        if (ander->bezet())
            QSKIP("the system keeps the deleted lock file locked until it is closed: no second program can take it");

        v.klik("bZipbestand");
        QCOMPARE(v.dialogen().fouten, QStringList{u"Deze stap is niet uitgevoerd"_qs});
        QCOMPARE(v.dialogen().startmappen, QStringList()); // no file dialog: the step did not run
    }

    void startZonderWerkmap()
    {
        QTemporaryDir programDir;
        // A plain file takes the name the window needs for a folder. It has to exist before the
        // constructor runs, because the folders are made there.
        HULP(Maak(programDir.path(), {{u"LIJSTEN"_qs, "geen map"}}));
        auto dialogen = std::make_unique<Testdialogen>();
        // Taken before the move, since the window then owns the dialogs. The pointer is valid only
        // as long as venster exists.
        Testdialogen *gezien = dialogen.get();
        TForm1 venster(programDir.path(), programDir.filePath(u"ratingrapportage.ini"_qs), std::move(dialogen));
        QCOMPARE(
            gezien->fouten,
            QStringList{QStringLiteral("De map \"%1\" kan niet worden aangemaakt: er staat een bestand met die naam.")
                            .arg(QDir::toNativeSeparators(LijstenMap(programDir.path())))});
        QVERIFY(!QFileInfo::exists(programDir.filePath(u"DATA"_qs))); // the rest of the start is skipped
        // The failed start still leaves a window whose state can be read, with its program folder
        // filled in.
        QCOMPARE(venster.Toestand().ProgramDir, programDir.path());
    }
};

// Supplies main() with an application object and runs the slots. The generated moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstStappen)
#include "tst_stappen.moc"
