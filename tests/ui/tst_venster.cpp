// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testbestanden.h"
#include "Venstertest.h"
#include "text/Bestandsfout.h"
#include "ui/Handleiding.h"
#include "werkmap/Werkmappen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

namespace {

// The extent comes from the running style, since it differs between platforms and a fixed number
// would fail on some of them. It needs the QApplication that QTEST_MAIN creates, so call it from
// test code and not from a static initialiser.
int Schuifbalk()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace

// Checks the main window from its designed layout up to a complete run that saves a report. Each
// test builds its own Venstertest, so no test depends on what another one clicked or typed, and
// they can be run singly. Controls are looked up by object name, so renaming a control breaks
// these tests at run time and not when compiling.
class TstVenster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rectangles are relative to each control's parent, as QWidget::geometry() gives them,
    // which is why buttons on different panels share y = 9. The text is left empty for panels,
    // text boxes and the grid, because controls() compares it only for buttons, labels and combo
    // boxes.
    void controls_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QRect>("plaats");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("bHelp") << u"bHelp"_qs << QRect(32, 50, 169, 25) << u"0. Toon een korte handleiding"_qs;
        QTest::newRow("cbRatingsoort") << u"cbRatingsoort"_qs << QRect(32, 125, 169, 23) << u"1. Kies Ratinglijst"_qs;
        QTest::newRow("bDownload") << u"bDownload"_qs << QRect(32, 200, 169, 25) << u"2. Download de Ratinglijst"_qs;
        QTest::newRow("bZipbestand") << u"bZipbestand"_qs << QRect(32, 275, 169, 25)
                                     << u"3. Kies Websitebestanden-ZIP"_qs;
        QTest::newRow("lOptioneel") << u"lOptioneel"_qs << QRect(80, 306, 58, 15) << u"(optioneel)"_qs;
        QTest::newRow("bWebsitebestanden")
            << u"bWebsitebestanden"_qs << QRect(32, 375, 169, 25) << u"4. Kies Websitebestanden-map"_qs;
        QTest::newRow("cbToernooinaam") << u"cbToernooinaam"_qs << QRect(32, 450, 169, 23)
                                        << u"5. Kies Toernooinaam"_qs;
        QTest::newRow("cbBeginronde") << u"cbBeginronde"_qs << QRect(32, 525, 169, 23) << u"6. Kies Beginronde"_qs;
        QTest::newRow("cbEindronde") << u"cbEindronde"_qs << QRect(32, 600, 169, 23) << u"7. Kies Eindronde"_qs;
        QTest::newRow("bToernooidata") << u"bToernooidata"_qs << QRect(32, 675, 169, 25)
                                       << u"8. Geef extra Toernooi-info"_qs;
        QTest::newRow("bRapportage") << u"bRapportage"_qs << QRect(32, 750, 169, 25) << u"9. Maak Ratingrapportage"_qs;
        QTest::newRow("pKnoppen") << u"pKnoppen"_qs << QRect(0, 0, 241, 801) << QString();
        QTest::newRow("pRapportage") << u"pRapportage"_qs << QRect(240, 0, 850, 801) << QString();
        QTest::newRow("bRapportageOpslaan")
            << u"bRapportageOpslaan"_qs << QRect(402, 9, 120, 25) << u"Rapport ops;laan"_qs;
        QTest::newRow("bRapportageOK") << u"bRapportageOK"_qs << QRect(751, 9, 75, 25) << u"OK"_qs;
        QTest::newRow("mRapportage") << u"mRapportage"_qs << QRect(7, 40, 822, 753) << QString();
        QTest::newRow("pToernooidata") << u"pToernooidata"_qs << QRect(240, -5, 300, 801) << QString();
        QTest::newRow("bToernooidataAnnuleren")
            << u"bToernooidataAnnuleren"_qs << QRect(15, 9, 75, 25) << u"Annuleren"_qs;
        QTest::newRow("bToernooidataOK") << u"bToernooidataOK"_qs << QRect(215, 9, 75, 25) << u"OK"_qs;
        QTest::newRow("sgToernooidata") << u"sgToernooidata"_qs << QRect(15, 40, 275, 257) << QString();
        QTest::newRow("pHelp") << u"pHelp"_qs << QRect(240, 0, 300, 801) << QString();
        QTest::newRow("bHelpOK") << u"bHelpOK"_qs << QRect(216, 9, 75, 25) << u"OK"_qs;
        QTest::newRow("mHelp") << u"mHelp"_qs << QRect(15, 40, 274, 753) << QString();
    }
    void controls()
    {
        QFETCH(QString, naam);
        QFETCH(QRect, plaats);
        QFETCH(QString, tekst);
        Venstertest v;
        // findChild() searches all levels below the window, so controls inside panels are found by
        // name as well.
        auto *control = v.venster().findChild<QWidget *>(naam);
        // QVERIFY leaves the test when the name is not found, so the pointer is not used while
        // null.
        QVERIFY(control);
        QCOMPARE(control->geometry(), plaats);
        // Each cast gives null for another kind of control, so a row runs just the text checks
        // that fit its type.
        if (auto *knop = qobject_cast<QPushButton *>(control))
            QCOMPARE(knop->text(), tekst);
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), tekst);
        // A combo box shows its prompt as edit text while no item is chosen: the index is -1 and
        // the text is still "1. Kies Ratinglijst", for example. That works only while the box is
        // editable; otherwise currentText() would be empty at index -1.
        if (auto *lijst = qobject_cast<QComboBox *>(control)) {
            QCOMPARE(lijst->currentText(), tekst);
            QCOMPARE(lijst->currentIndex(), -1);
            QVERIFY(lijst->isEditable());
        }
    }

    // Larger than the design, the report's and the guide's text boxes grow right
    // and down, and nothing else moves; lower than the design, the report fits
    // what shows; at the design's size everything is as designed.
    void maatVanHetVenster_data()
    {
        QTest::addColumn<QSize>("maat");
        QTest::addColumn<QSize>("rapport"); // mRapportage's size
        QTest::addColumn<QSize>("gids"); // mHelp's size
        // The two larger sizes are worked out from this row. 1385 x 1004 is 300 wider and 200
        // higher, so the report goes from 822 x 753 to 1122 x 953 and the guide from 274 to 574
        // wide.
        QTest::newRow("the design") << QSize(1085, 804) << QSize(822, 753) << QSize(274, 753);
        QTest::newRow("larger") << QSize(1385, 1004) << QSize(1122, 953) << QSize(574, 953);
        // The window is 300 wider but 100 lower. The vertical scroll bar this brings takes its
        // width off the 300 that both boxes gain. The report's height drops by 100 to 653, while
        // the guide keeps its designed 753.
        QTest::newRow("wider, lower") << QSize(1385, 704) << QSize(822 + 300 - Schuifbalk(), 653)
                                      << QSize(274 + 300 - Schuifbalk(), 753);
    }
    void maatVanHetVenster()
    {
        QFETCH(QSize, maat);
        QFETCH(QSize, rapport);
        QFETCH(QSize, gids);
        Venstertest v;
        TForm1 &w = v.venster();
        w.show();
        // The window is resized only after it is on screen, so that showing it cannot change the
        // size under test.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(maat);
        // The new layout may follow the resize a few events later, so this comparison retries
        // while events are processed. The plain comparisons below rely on it having succeeded
        // first.
        QTRY_COMPARE(v.control<QWidget>("mRapportage")->size(), rapport);
        QCOMPARE(v.control<QWidget>("mHelp")->size(), gids);
        // The boxes may grow to the right and down only, so their top left corners must stay at
        // the designed place.
        QCOMPARE(v.control<QWidget>("mRapportage")->pos(), QPoint(7, 40));
        QCOMPARE(v.control<QWidget>("mHelp")->pos(), QPoint(15, 40));
        QCOMPARE(v.paneel("pToernooidata")->geometry(), QRect(240, -5, 300, 801));
        QCOMPARE(v.control<QWidget>("sgToernooidata")->geometry(), QRect(15, 40, 275, 257));
        QCOMPARE(v.control<QWidget>("bRapportage")->geometry(), QRect(32, 750, 169, 25));
        QCOMPARE(v.control<QWidget>("bRapportageOpslaan")->geometry(), QRect(402, 9, 120, 25));
        QCOMPARE(v.control<QWidget>("bRapportageOK")->geometry(), QRect(751, 9, 75, 25));
        QCOMPARE(v.control<QWidget>("bHelpOK")->geometry(), QRect(216, 9, 75, 25));
        QCOMPARE(v.paneel("pRapportage")->pos(), QPoint(240, 0));
    }

    // The state right after construction is checked first, while the window is not shown. Only the
    // focus check at the end needs it on screen.
    void venster()
    {
        Venstertest v;
        TForm1 &w = v.venster();
        QCOMPARE(w.windowTitle(), u"DORVAK-RATINGRAPPORTAGE"_qs);
        QCOMPARE(w.size(), QSize(1085, 804));
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint); // larger, the window uses the room
        // The window's scroll bars stand out against it: there may be more below step 8.
        auto *rol = v.control<QScrollArea>("saVenster");
        // Each bar must be more than 40 darker on the lightness scale of 0 to 255: against a
        // window of 240, a bar of 199 passes and one of 200 fails.
        for (const QScrollBar *balk : {rol->verticalScrollBar(), rol->horizontalScrollBar()})
            QVERIFY(balk->palette().color(QPalette::Button).lightness() + 40
                    < w.palette().color(QPalette::Window).lightness());
        // The count and the items at 3 and 5 pin the order of the list, so an entry inserted or
        // moved before them shows up here.
        QCOMPARE(v.lijst("cbRatingsoort")->count(), 6);
        QCOMPARE(v.lijst("cbRatingsoort")->itemText(3), u"FIDE Klassiek"_qs);
        QCOMPARE(v.lijst("cbRatingsoort")->itemText(5), u"FIDE Snel"_qs);
        // isHidden() tells whether a panel itself was hidden. isVisible() would prove nothing
        // here, as it is false for all children of a window that has not been shown.
        for (const char *paneel : {"pRapportage", "pToernooidata", "pHelp"})
            QVERIFY(v.paneel(paneel)->isHidden());

        // The guide lies above the details panel, which lies above the report panel.
        const QObjectList volgorde = v.paneel("pHelp")->parent()->children();
        // Siblings are painted in the order of children(), so a higher index lies on top. This
        // matters because the panels all start at x = 240 and overlap.
        QVERIFY(volgorde.indexOf(v.paneel("pHelp")) > volgorde.indexOf(v.paneel("pToernooidata")));
        QVERIFY(volgorde.indexOf(v.paneel("pToernooidata")) > volgorde.indexOf(v.paneel("pRapportage")));

        QStringList tabvolgorde;
        QWidget *control = v.lijst("cbRatingsoort");
        // Follows the Tab order for ten controls, starting at the rating list. The step in the
        // loop header moves off the control just recorded; without it the same name would be added
        // again.
        for (int i = 0; i < 10; ++i, control = control->nextInFocusChain()) {
            // The focus chain also holds panels, labels and inner parts of controls. Those that
            // pass their focus on to another widget are skipped, such as the edit field within a
            // combo box, and so are names that do not begin with "b" or "cb".
            while (control->focusProxy()
                   || (!control->objectName().startsWith(u'b') && !control->objectName().startsWith(u"cb")))
                control = control->nextInFocusChain();
            tabvolgorde.append(control->objectName());
        }
        // The guide's button stands at the top of the window but comes last in the Tab order.
        QCOMPARE(tabvolgorde,
                 (QStringList{u"cbRatingsoort"_qs, u"bDownload"_qs, u"bZipbestand"_qs, u"bWebsitebestanden"_qs,
                              u"cbToernooinaam"_qs, u"cbBeginronde"_qs, u"cbEindronde"_qs, u"bToernooidata"_qs,
                              u"bRapportage"_qs, u"bHelp"_qs}));

        w.show();
        w.activateWindow();
        // focusWidget() is only meaningful once the window is active, so the test waits for that
        // before asking.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The focus starts on the download button, although the rating list comes first in the Tab
        // order.
        QCOMPARE(QApplication::focusWidget(), v.control<QWidget>("bDownload"));
    }

    // The report's columns only line up in a fixed-pitch font, whatever is installed.
    void rapportInVasteBreedte()
    {
        Venstertest v;
        auto *rapport = v.control<QPlainTextEdit>("mRapportage");
        // QFontInfo describes the font that was really found, while QFont only repeats what was
        // asked for. A missing font replaced by a proportional one is therefore noticed.
        QVERIFY(QFontInfo(rapport->font()).fixedPitch());
        // pixelSize() gives -1 for a font set in points, so this also requires the size to be set
        // in pixels.
        QCOMPARE(rapport->font().pixelSize(), 12);
        QCOMPARE(rapport->lineWrapMode(), QPlainTextEdit::NoWrap);
        // The user may edit the report before saving it; heleRoute() types into it and expects the
        // edit in the file.
        QVERIFY(!rapport->isReadOnly());
        QCOMPARE(rapport->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(rapport->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void handleiding()
    {
        Venstertest v;
        auto *help = v.control<QPlainTextEdit>("mHelp");
        // The guide is opened, closed and opened again, so that text added a second time would
        // show as more than 26 lines.
        v.klik("bHelp");
        v.klik("bHelpOK");
        v.klik("bHelp");
        QVERIFY(!v.paneel("pHelp")->isHidden());
        const QStringList regels = help->toPlainText().split(u'\n');
        QCOMPARE(regels, Handleidingregels());
        QCOMPARE(regels.size(), 26);
        QCOMPARE(regels.first(), u"KORTE HANDLEIDING"_qs);
        QVERIFY(regels.last().startsWith(u"Nog vragen? Stuur een mail naar de auteur: "_qs));
        QVERIFY(regels.last().endsWith(u'.'));
        QVERIFY(help->isReadOnly());
        // Keys sent to the read-only box must leave the text as it was, which the next comparison
        // confirms.
        QTest::keyClicks(help, u"xyz"_qs);
        QCOMPARE(help->toPlainText().split(u'\n'), Handleidingregels());
        v.klik("bHelpOK");
        QVERIFY(v.paneel("pHelp")->isHidden());
    }

    void werkmappenBijStart()
    {
        Venstertest v;
        QCOMPARE(v.toestand().ProgramDir, v.programDir());
        // isDir() is false for a path that does not exist, so both folders must be there once the
        // window has been built. heleRoute() counts on this when it copies a rating list into the
        // first one.
        QVERIFY(QFileInfo(LijstenMap(v.programDir())).isDir());
        QVERIFY(QFileInfo(DataMap(v.programDir())).isDir());
        QVERIFY(v.dialogen().fouten.isEmpty());
    }

    // From a folder with tournaments numbered 2 and 3 to the saved file, through the window.
    void heleRoute()
    {
        Venstertest v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.venster()));
        // QFile::copy() does not overwrite and does not create folders, so it fails if the list
        // folder is missing or already holds a file of this name.
        QVERIFY(
            QFile::copy(u"" RR_VOORBEELD "/LIJSTEN/KLASSIEK.csv"_qs, LijstenMap(v.programDir()) + u"/KLASSIEK.csv"_qs));
        const QString paginas = v.kopieerVoorbeeld();

        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        // The answer is put ready before the click, because the button asks for a folder while the
        // click is being handled.
        v.dialogen().mapantwoorden = {paginas};
        v.klik("bWebsitebestanden");
        QComboBox *toernooien = v.lijst("cbToernooinaam");
        QCOMPARE(toernooien->count(), 2);
        QCOMPARE(toernooien->itemText(0), u"2. Voorjaarscompetitie 2024"_qs);
        QCOMPARE(toernooien->itemText(1), u"3. Snelschaak Open"_qs);
        // Filling the list must not choose a tournament: the prompt stays until the user picks
        // one.
        QCOMPARE(toernooien->currentText(), u"5. Kies Toernooinaam"_qs);

        v.kies("cbToernooinaam", u"3. Snelschaak Open"_qs);
        // Once a tournament is chosen the prompt has lost the "6. " it had at the start.
        QCOMPARE(v.lijst("cbBeginronde")->currentText(), u"Kies Beginronde"_qs);
        QCOMPARE(v.lijst("cbBeginronde")->count(), 3);
        v.kies("cbBeginronde", u"Ronde 1"_qs);
        v.kies("cbEindronde", u"Ronde 3"_qs);

        v.klik("bToernooidata");
        auto *grid = v.control<QTableWidget>("sgToernooidata");
        QCOMPARE(grid->item(1, 1)->text(), u"3"_qs); // the tournament's own number, second in the list
        QCOMPARE(grid->item(2, 1)->text(), u"Snelschaak Open"_qs);
        // The country is already filled in before the test writes its own values.
        QCOMPARE(grid->item(4, 1)->text(), u"NED"_qs);
        const QStringList waarden{u"2"_qs,          u"Snelschaak Open"_qs, u"Utrecht"_qs,  u"NED"_qs,
                                  u"2024/03/12"_qs, u"2024/03/26"_qs,      u"Zwitsers"_qs, u"P. Scheids"_qs};
        // The values go into rows 1 to 8, while the list counts from 0, hence the - 1. Row 9 is
        // left out because it is typed by hand below.
        for (int rij = 1; rij <= waarden.size(); ++rij)
            grid->item(rij, 1)->setText(waarden[rij - 1]);
        // The last value is typed into the cell and still open when "OK" is pressed.
        grid->setCurrentCell(9, 1);
        // Opening the editor puts a line edit inside the grid's viewport, where the next line
        // finds it. The text typed there belongs to the editor and reaches the item only when the
        // edit is committed.
        grid->editItem(grid->item(9, 1));
        auto *celeditor = grid->viewport()->findChild<QLineEdit *>();
        QVERIFY(celeditor);
        QTest::keyClicks(celeditor, u"15 min + 5 s"_qs);
        // Pressed without taking the focus from the cell, as in a window that is not active.
        v.control<QPushButton>("bToernooidataOK")->click();
        QVERIFY(v.toestand().VoorbereidingenOK);
        QVERIFY(v.paneel("pToernooidata")->isHidden());

        v.klik("bRapportage");
        // Whole lists are compared, so one message too many anywhere on the route up to here also
        // fails.
        QCOMPARE(v.dialogen().meldingen,
                 (QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs,
                              u"1 speler komt meer dan eens voor in de ratinglijst; de eerste regel is genomen:"_qs}));
        // The explanations stand in the same order as the messages above. The first name has the
        // normalised form, in which only the first word is the first name: Anna Maria Smit becomes
        // "Maria Smit, Anna".
        QCOMPARE(v.dialogen().toelichtingen,
                 (QStringList{u"Maria Smit, Anna\nZij staan in het rapport zonder relatienummer, rating en "
                              "geboortejaar. Zoek ze met \"Spelers zoeken\u2026\", of vul ze in het rapport in."_qs,
                              u"De Wit, Jan (2 regels)"_qs}));
        QVERIFY(!v.paneel("pRapportage")->isHidden());

        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
        const QByteArray verwacht = InhoudVanBestand(u"" RR_VOORBEELD "/verwacht/Rapport.txt"_qs);
        // The comparison is byte for byte, so encoding and line ends count as well as the text.
        QCOMPARE(InhoudVanBestand(RapportPad(v.programDir())), verwacht);

        // The user's edits are what is saved.
        auto *rapport = v.control<QPlainTextEdit>("mRapportage");
        // The cursor goes to the very end, so the saved file must be the expected bytes with
        // "einde" straight after them.
        rapport->moveCursor(QTextCursor::End);
        QTest::keyClicks(rapport, u"einde"_qs);
        v.dialogen().vraagantwoorden = {0}; // "einde" is no report line: "Toch opslaan"
        v.klik("bRapportageOpslaan");
        QCOMPARE(InhoudVanBestand(RapportPad(v.programDir())), verwacht + "einde");
        QVERIFY(v.dialogen().fouten.isEmpty());

        v.klik("bRapportageOK");
        QVERIFY(v.paneel("pRapportage")->isHidden());
        // Closing the panel only hides it; the edited text stays in the box.
        QCOMPARE(rapport->toPlainText().right(5), u"einde"_qs);

        // A screenshot is made only when the variable names a file. The report panel was closed
        // above, so the report is made again to have it in the picture.
        if (const QString pad = qEnvironmentVariable("RR_SCHERMAFDRUK"); !pad.isEmpty()) {
            v.klik("bRapportage");
            QVERIFY(v.venster().grab().save(pad));
        }
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TstVenster)
#include "tst_venster.moc"
