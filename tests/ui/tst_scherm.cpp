// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on the director's own desktop: any screen size, Qt's texts in
// Dutch, a wheel that scrolls, keys, names for a screen reader, the command line.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "Venstertest.h"
#include "ratinglist/Zipuitpakker.h"
#include "text/Bestandsfout.h"
#include "stappen/Opdrachtregel.h"
#include "text/Bestandsvervanging.h"
#include "ui/Dialogen.h"
#include "ui/Spelerszoeker.h"
#include "ui/Vensterplaats.h"
#include "ui/Vertaling.h"
#include "werkmap/Werkmappen.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// One notch of the mouse wheel, turned towards the user, over the middle of
// widget; whether widget took it. (That an ignored notch scrolls the window
// around it is Qt's part; the test on a real screen, tst_kleinscherm, shows it.)
bool Wiel(QWidget *widget)
{
    const QPointF midden = QRectF(widget->rect()).center();
    QWheelEvent draai(midden, widget->mapToGlobal(midden), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    draai.ignore();
    QApplication::sendEvent(widget, &draai);
    return draai.isAccepted();
}

// Whether all of widget shows in the window, scrolled as it is.
bool Zichtbaar(const QWidget *widget, const QWidget &venster)
{
    return venster.rect().contains(QRect(widget->mapTo(&venster, QPoint(0, 0)), widget->size()));
}

QScrollBar *Verticaal(Venstertest &v)
{
    return v.control<QScrollArea>("saVenster")->verticalScrollBar();
}

// A shown window placed on a screen whose free area is beschikbaar.
void OpScherm(Venstertest &v, const QRect &beschikbaar)
{
    v.venster().show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.venster()));
    v.venster().PasInScherm(beschikbaar);
}

} // namespace

class TstScherm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vensterplaats_data()
    {
        QTest::addColumn<QRect>("beschikbaar");
        QTest::addColumn<QRect>("binnenkant");
        // The design with its frame fits: its own size, centred.
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(417, 145, 1085, 804);
        QTest::newRow("1536x864, panel above") << QRect(0, 32, 1536, 832) << QRect(225, 53, 1085, 804);
        // Too low: as high as fits, and wider by the scroll bar it then needs.
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QRect(133, 20, 1099, 743);
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(1, 20, 798, 575);
        // Smaller than the window can usefully be: the minimum, at the top left.
        QTest::newRow("400x300") << QRect(0, 0, 400, 300) << QRect(1, 20, 480, 360);
        QTest::newRow("second screen") << QRect(1920, 0, 1366, 768) << QRect(2053, 20, 1099, 743);
    }
    void vensterplaats()
    {
        QFETCH(QRect, beschikbaar);
        QFETCH(QRect, binnenkant);
        QCOMPARE(Vensterplaats(TForm1::Ontwerpmaat, TForm1::Minimummaat, beschikbaar, {1, 20, 1, 5}, 14), binnenkant);
    }

    // On a screen large enough for the design nothing changes: no scrolling, every control in view.
    void grootScherm()
    {
        Venstertest v;
        HULP(OpScherm(v, QRect(0, 0, 1920, 1080)));
        QCOMPARE(v.venster().size(), TForm1::Ontwerpmaat);
        QVERIFY(QRect(0, 0, 1920, 1080).contains(v.venster().frameGeometry()));
        QCOMPARE(Verticaal(v)->maximum(), 0);
        QCOMPARE(v.control<QScrollArea>("saVenster")->horizontalScrollBar()->maximum(), 0);
        QVERIFY(Zichtbaar(v.control<QWidget>("bRapportage"), v.venster()));
        QCOMPARE(v.control<QWidget>("bRapportage")->mapTo(&v.venster(), QPoint(0, 0)), QPoint(32, 750));
    }

    // On a laptop screen step 9 is reached by scrolling, with the wheel over the step column.
    void kleinScherm()
    {
        Venstertest v;
        HULP(OpScherm(v, QRect(0, 0, 1366, 768)));
        QVERIFY(QRect(0, 0, 1366, 768).contains(v.venster().frameGeometry()));
        QVERIFY(v.venster().height() < TForm1::Ontwerpmaat.height());
        auto *stap9 = v.control<QWidget>("bRapportage");
        QVERIFY(!Zichtbaar(stap9, v.venster()));
        QCOMPARE(stap9->geometry(), QRect(32, 750, 169, 25)); // the design's place, in the scrolled surface
        Verticaal(v)->triggerAction(QAbstractSlider::SliderToMaximum);
        QVERIFY(Zichtbaar(stap9, v.venster()));
        QVERIFY(Verticaal(v)->value() > 0);

        // The window can be made smaller still, and back up to the design's size.
        v.venster().resize(100, 100);
        QCOMPARE(v.venster().size(), TForm1::Minimummaat);
        v.venster().resize(5000, 5000);
        QVERIFY(v.venster().width() >= TForm1::Ontwerpmaat.width());
        QVERIFY(v.venster().height() >= TForm1::Ontwerpmaat.height());
    }

    // A list that has no focus leaves the wheel to the window around it; only a
    // list that was clicked or tabbed to changes its choice.
    void wielOverKeuzelijst()
    {
        Venstertest v;
        HULP(OpScherm(v, QRect(0, 0, 1366, 600)));
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        QComboBox *soort = v.lijst("cbRatingsoort");
        v.control<QWidget>("bDownload")->setFocus();
        QVERIFY(!soort->hasFocus());
        QVERIFY(!Wiel(soort));
        QCOMPARE(soort->currentIndex(), 0);
        QCOMPARE(v.toestand().Ratingsoort, QChar(u'K'));

        soort->setFocus();
        QVERIFY(Wiel(soort));
        QCOMPARE(soort->currentIndex(), 1);
        QCOMPARE(soort->focusPolicy(), Qt::StrongFocus); // the wheel itself gives no focus
    }

    void wielInZoekdialoog()
    {
        const QList<Kandidaat> kandidaten{{u"1"_qs, u"Smit, Anna"_qs, u"1500"_qs, u"1990"_qs},
                                          {u"2"_qs, u"Smit, Anne"_qs, u"1600"_qs, u"1991"_qs}};
        Zoekopdracht opdracht;
        for (int i = 0; i < 3; ++i)
            opdracht.rijen.append({u"Smit, A%1"_qs.arg(i), Zoekreden::Meervoudig, kandidaten, 0, u"1"_qs});
        Spelerszoeker zoeker(opdracht, nullptr);
        zoeker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zoeker));
        auto *rij = zoeker.findChild<QComboBox *>(u"cbKandidaat2"_qs);
        zoeker.findChild<QWidget *>(u"bSpelerszoekenOK"_qs)->setFocus();
        QVERIFY(!Wiel(rij));
        QVERIFY(zoeker.keuzes().isEmpty()); // every row still has its line
        rij->setFocus();
        QVERIFY(Wiel(rij));
        QCOMPARE(zoeker.keuzes().size(), 1);
        QCOMPARE(zoeker.keuzes()[0].naam, u"Smit, A1"_qs);
        QCOMPARE(zoeker.keuzes()[0].kandidaat->relatienummer, u"2"_qs);
    }

    // The search dialog fits a small screen, and its rows scroll rather than squeeze.
    void zoekdialoogPast()
    {
        Zoekopdracht opdracht;
        for (int i = 0; i < 30; ++i) {
            Zoekrij rij;
            rij.naam = u"<img src=/dev/zero>Speler %1"_qs.arg(i);
            opdracht.rijen.append(rij);
        }
        Spelerszoeker zoeker(opdracht, nullptr);
        auto *naam = zoeker.findChild<QLabel *>(u"lSpeler1"_qs);
        QCOMPARE(naam->textFormat(), Qt::PlainText); // a name from a page is never markup
        QVERIFY(naam->text().startsWith(opdracht.rijen[0].naam));
        const QSize ruimte = zoeker.screen()->availableGeometry().size();
        QVERIFY(zoeker.width() <= ruimte.width() && zoeker.height() <= ruimte.height());
        zoeker.resize(300, 200);
        zoeker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zoeker));
        auto *onthouden = zoeker.findChild<QWidget *>(u"chkOnthouden1"_qs);
        QVERIFY(onthouden->width() >= onthouden->sizeHint().width());
    }

    void sneltoetsen()
    {
        Venstertest v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowActive(&v.venster()));
        QTest::keyClick(&v.venster(), Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir()))); // no report panel, nothing saved

        QTest::keyClick(&v.venster(), Qt::Key_F1);
        QVERIFY(!v.paneel("pHelp")->isHidden());

        v.klik("bHelpOK");

        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");

        QTest::keyClick(v.control<QWidget>("mRapportage"), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFileInfo::exists(RapportPad(v.programDir())));
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
        QCOMPARE(v.control<QPushButton>("bRapportageOpslaan")->text(), u"Rapport ops;laan"_qs);

        // The offscreen platform leaves the last list's popup the active window.
        QApplication::setActiveWindow(&v.venster());
        QTest::keyClick(&v.venster(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!v.venster().isVisible());
    }

    // A screen reader names every control: a button by its caption, a list by its prompt.
    void toegankelijkeNamen()
    {
        Venstertest v;
        const QRegularExpression ontwerpnaam(u"^(b|cb|l|m|sg|p)[A-Z]"_qs);
        int genoemd = 0;
        for (QWidget *control : v.venster().findChildren<QWidget *>()) {
            if (!ontwerpnaam.match(control->objectName()).hasMatch())
                continue;
            QAccessibleInterface *toegang = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(toegang && !toegang->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
            ++genoemd;
        }
        QVERIFY(genoemd >= 25);
        QCOMPARE(QAccessible::queryAccessibleInterface(v.lijst("cbBeginronde"))->text(QAccessible::Name),
                 u"6. Kies Beginronde"_qs);
    }

    // Run with LANG=C (see CMakeLists.txt): Qt's own texts are Dutch all the same.
    void qtInHetNederlands()
    {
        QVERIFY(qEnvironmentVariable("LANG") == u"C");
        QVERIFY(LaadQtVertaling(*QCoreApplication::instance()));
        QDialogButtonBox knoppen(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(knoppen.button(QDialogButtonBox::Cancel)->text(), u"Annuleren"_qs);
        QCOMPARE(knoppen.button(QDialogButtonBox::Save)->text(), u"Opslaan"_qs);

        const auto map = MaakMapkiezer(QDir::tempPath(), nullptr);
        QVERIFY(map->testOption(QFileDialog::ReadOnly));
        QVERIFY(map->testOption(QFileDialog::DontUseNativeDialog));
        auto *nieuweMap = map->findChild<QToolButton *>(u"newFolderButton"_qs);
        QVERIFY(nieuweMap && nieuweMap->isHidden());
        auto *zoekenIn = map->findChild<QLabel *>(u"lookInLabel"_qs);
        QVERIFY(zoekenIn);
        QVERIFY2(!zoekenIn->text().contains(u"Look in"_qs), qPrintable(zoekenIn->text()));
    }

    void zonderVertaling()
    {
        const QTemporaryDir leeg;
        QVERIFY(!LaadQtVertaling(*QCoreApplication::instance(), leeg.path()));
    }

    void opdrachtregel_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<bool>("qtOpties");
        QTest::addColumn<bool>("stoppen");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("begin");
        QTest::newRow("nothing") << QStringList{u"rr"_qs} << false << false << 0 << QString();
        QTest::newRow("--help") << QStringList{u"rr"_qs, u"--help"_qs} << true << true << 0 << u"Gebruik: rr"_qs;
        QTest::newRow("-h") << QStringList{u"/usr/bin/rr"_qs, u"-h"_qs} << true << true << 0 << u"Gebruik: rr"_qs;
        QTest::newRow("--version") << QStringList{u"rr"_qs, u"--version"_qs} << true << true << 0
                                   << u"DORVAK-RATINGRAPPORTAGE " RR_VERSIE "\n"_qs;
        // Qt's own options are left to Qt, even those with an h or a v in them.
        QTest::newRow("-reverse") << QStringList{u"rr"_qs, u"-reverse"_qs} << true << false << 0 << QString();
        QTest::newRow("-platform x") << QStringList{u"rr"_qs, u"-platform"_qs, u"xcb"_qs} << true << false << 0
                                     << QString();
        QTest::newRow("unknown, after Qt")
            << QStringList{u"rr"_qs, u"--rapport"_qs} << false << false << 0 << QString();
        QTest::newRow("argument, after Qt") << QStringList{u"rr"_qs, u"map"_qs} << false << false << 0 << QString();
    }
    void opdrachtregel()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(bool, qtOpties);
        QFETCH(bool, stoppen);
        QFETCH(int, code);
        QFETCH(QString, begin);
        const Opdrachtregel opdracht = LeesOpdrachtregel(argumenten, qtOpties);
        QCOMPARE(opdracht.stoppen, stoppen);
        QCOMPARE(opdracht.afsluitcode, code);
        QVERIFY2(opdracht.uitvoer.startsWith(begin), qPrintable(opdracht.uitvoer));
    }

    // A file or folder named on the command line is opened once the window is
    // up; what names neither is said on standard error and ignored.
    void opdrachtregelBestanden()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"KLASSIEK.csv"_qs, "x"}, {u"sub/"_qs, {}}}));
        const QString lijst = map.filePath(u"KLASSIEK.csv"_qs);
        const Opdrachtregel opdracht =
            LeesOpdrachtregel({u"rr"_qs, lijst, u"--rapport"_qs, map.filePath(u"sub"_qs), map.filePath(u"weg.csv"_qs),
                               QUrl::fromLocalFile(lijst).toString()},
                              false);
        QVERIFY(!opdracht.stoppen);
        QCOMPARE(opdracht.afsluitcode, 0);
        QCOMPARE(opdracht.bestanden, (QStringList{lijst, map.filePath(u"sub"_qs), lijst}));
        QCOMPARE(opdracht.genegeerd,
                 u"rr: onbekende optie --rapport genegeerd\n"
                 "rr: %1 is geen bestand of map en is genegeerd\n"_qs.arg(map.filePath(u"weg.csv"_qs)));
    }

    // One program at a time in a folder: a second start is refused and says so,
    // the first runs on. The first, holding the folder, put right at its start
    // what an unpacking killed halfway had left.
    void eenProgrammaPerMap()
    {
        QTemporaryDir map;
        HULP(Maak(
            map.path(),
            {{u"DATA/C1R1Uitslagen.htm"_qs, "oud"},
             {u"paginas.zip"_qs, Zipbytes({{u"C1R1Uitslagen.htm"_qs, "nieuw"}, {u"C1R2Uitslagen.htm"_qs, "nieuw"}})}}));
        OnderbreekVervangingenNa(2);
        const Resultaat<Uitgepakt> onderbroken =
            UnzipFile(map.filePath(u"paginas.zip"_qs), map.filePath(u"DATA"_qs), Websitegrenzen);
        OnderbreekVervangingenNa(-1);
        QVERIFY(!onderbroken);
        QCOMPARE(QDir(map.filePath(u"DATA"_qs)).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);

        const auto start = [&map](QProcess &programma) {
            QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
            omgeving.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
            omgeving.insert(u"XDG_CONFIG_HOME"_qs, map.filePath(u"config"_qs));
            programma.setProcessEnvironment(omgeving);
            programma.setWorkingDirectory(map.path());
            programma.start(u"" RR_PROGRAMMA ""_qs, {});
        };
        QProcess eerste, tweede;
        start(eerste);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(map.filePath(u".ratingrapportage.lock"_qs)), 10000);
        // The interrupted unpacking was rolled back: the old page, no work folder.
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(map.filePath(u"DATA"_qs)).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0,
            10000);
        QCOMPARE(InhoudVanBestand(map.filePath(u"DATA/C1R1Uitslagen.htm"_qs)), QByteArray("oud"));
        QVERIFY(!QFileInfo::exists(map.filePath(u"DATA/C1R2Uitslagen.htm"_qs)));

        start(tweede);
        QVERIFY(tweede.waitForStarted());
        QString fouten;
        QTRY_VERIFY_WITH_TIMEOUT((fouten += QString::fromLocal8Bit(tweede.readAllStandardError()))
                                     .contains(u"DORVAK-RATINGRAPPORTAGE is al geopend in deze map."_qs),
                                 10000);
        QCOMPARE(eerste.state(), QProcess::Running);
        for (QProcess *programma : {&tweede, &eerste}) {
            programma->kill();
            programma->waitForFinished();
        }
    }

    // The program itself answers --help and --version without a screen.
    void programmaOpdrachtregel()
    {
        for (const QString &optie : {u"--help"_qs, u"--version"_qs}) {
            QProcess programma;
            QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
            omgeving.remove(u"DISPLAY"_qs);
            omgeving.remove(u"WAYLAND_DISPLAY"_qs);
            omgeving.remove(u"QT_QPA_PLATFORM"_qs);
            programma.setProcessEnvironment(omgeving);
            programma.start(u"" RR_PROGRAMMA ""_qs, {optie});
            QVERIFY(programma.waitForFinished(10000));
            QCOMPARE(programma.exitCode(), 0);
            const QString uitvoer = QString::fromLocal8Bit(programma.readAllStandardOutput());
            QVERIFY2(uitvoer.startsWith(optie == u"--help" ? u"Gebruik: ratingrapportage"_qs
                                                           : u"DORVAK-RATINGRAPPORTAGE "_qs),
                     qPrintable(uitvoer));
        }
    }
};

QTEST_MAIN(TstScherm)
#include "tst_scherm.moc"
