// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample's whole road on a 1366x768 screen with a window manager, as a
// director takes it with the mouse: every step, the details' OK, the boxes and
// "Rapport ops;laan" are reached, scrolling with the wheel where needed, and
// every click lands inside the screen. Run by kleinscherm.sh on Xvfb; the
// mouse is the X server's own, moved and clicked with xdotool.

#include "Testbestanden.h"
#include "text/Bestandsfout.h"
#include "ui/Berichtvenster.h"
#include "ui/Dialogen.h"
#include "ui/TForm1.h"
#include "werkmap/Werkmappen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

void Xdotool(const QStringList &opdracht)
{
    QCOMPARE(QProcess::execute(u"xdotool"_qs, opdracht), 0);
}

QRect Scherm()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// Clicks the middle of plek, in screen coordinates, with the real pointer.
void Klik(const QRect &plek, const char *wat, int keer = 1)
{
    QVERIFY2(Scherm().contains(plek), wat);
    const QPoint midden = plek.center();
    Xdotool({u"mousemove"_qs, QString::number(midden.x()), QString::number(midden.y())});
    Xdotool({u"click"_qs, u"--repeat"_qs, QString::number(keer), u"1"_qs});
    QTest::qWait(150);
}

QRect OpScherm(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The boxes of the program are real and modal: each one that opens is checked
// to lie on the screen, its first line kept, and the button named antwoord
// clicked with the pointer.
class Boxen : public QObject
{
public:
    explicit Boxen(QStringList antwoorden)
        : m_antwoorden(std::move(antwoorden))
    {
        connect(&m_klok, &QTimer::timeout, this, &Boxen::kijk);
        m_klok.start(300);
    }
    QStringList gezien;
    QStringList fouten;

private:
    void kijk()
    {
        auto *box = qobject_cast<Berichtvenster *>(QApplication::activeModalWidget());
        // Clicked only once the window manager has placed it and made it active.
        if (!box || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        if (box != m_laatste) {
            m_laatste = box;
            m_pogingen = 0;
            gezien.append(box->findChild<QWidget *>(u"lBerichttekst"_qs)->property("text").toString());
            if (!Scherm().contains(box->frameGeometry()))
                fouten.append(u"box buiten het scherm"_qs);
            m_antwoord = m_antwoorden.isEmpty() ? u"OK"_qs : m_antwoorden.takeFirst();
        }
        // A box still open after its click missed (it was moved meanwhile) is clicked again.
        if (++m_pogingen > 5) {
            fouten.append(u"box niet te sluiten met de muis"_qs);
            box->reject();
            return;
        }
        for (QPushButton *knop : box->findChildren<QPushButton *>()) {
            if (knop->text() == m_antwoord) {
                Klik(OpScherm(knop), "knop van de box");
                return;
            }
        }
        fouten.append(u"geen knop "_qs + m_antwoord);
        box->reject();
    }

    QTimer m_klok;
    QStringList m_antwoorden;
    QPointer<QWidget> m_laatste;
    QString m_antwoord;
    int m_pogingen = 0;
};

// Real boxes; only the folder dialog is answered, with the sample's folder.
class Echtedialogen : public Schermdialogen
{
public:
    QString map;
    QString kiesMap(const QString &) override { return map; }
};

} // namespace

class TstKleinscherm : public QObject
{
    Q_OBJECT

private:
    TForm1 *m_venster = nullptr;

    QScrollArea *rol() const { return m_venster->findChild<QScrollArea *>(u"saVenster"_qs); }
    template<typename T = QWidget> T *control(const char *naam) const
    {
        return m_venster->findChild<T *>(QLatin1StringView(naam));
    }

    bool InZicht(const QWidget *widget) const
    {
        const QWidget *kijkvenster = rol()->viewport();
        return kijkvenster->rect().contains(QRect(widget->mapTo(kijkvenster, QPoint(0, 0)), widget->size()));
    }

    // One notch of the wheel over the step column's empty margin: 4 up, 5 down.
    void Wiel(int knop) const
    {
        const QWidget *kijkvenster = rol()->viewport();
        const QPoint plek = kijkvenster->mapToGlobal(QPoint(10, kijkvenster->height() / 2));
        Xdotool({u"mousemove"_qs, QString::number(plek.x()), QString::number(plek.y())});
        Xdotool({u"click"_qs, QString::number(knop)});
        QTest::qWait(100);
    }

    // Scrolls with the wheel until all of widget shows.
    void InBeeld(const QWidget *widget) const
    {
        for (int i = 0; i < 40 && !InZicht(widget); ++i)
            Wiel(widget->mapTo(rol()->viewport(), QPoint(0, 0)).y() < 0 ? 4 : 5);
        QVERIFY2(InZicht(widget), qPrintable(widget->objectName()));
    }

    void KlikOp(const char *naam)
    {
        QWidget *knop = control(naam);
        InBeeld(knop);
        Klik(OpScherm(knop), naam);
    }

    // Opens the list with its arrow and clicks the entry tekst in its popup.
    void Kies(const char *naam, const QString &tekst)
    {
        auto *lijst = control<QComboBox>(naam);
        InBeeld(lijst);
        const QRect pijl = OpScherm(lijst).adjusted(lijst->width() - 16, 0, 0, 0);
        Klik(pijl, naam);
        QTRY_VERIFY(lijst->view()->isVisible());
        const int positie = lijst->findText(tekst);
        QVERIFY2(positie >= 0, qPrintable(tekst));
        QAbstractItemView *popup = lijst->view();
        const QRect regel = popup->visualRect(lijst->model()->index(positie, 0));
        Klik(QRect(popup->viewport()->mapToGlobal(regel.topLeft()), regel.size()), qPrintable(tekst));
        QTRY_COMPARE(lijst->currentText(), tekst);
    }

    // Double-clicks the value cell of row rij and types waarde into it.
    void Typ(int rij, const QString &waarde)
    {
        auto *grid = control<QTableWidget>("sgToernooidata");
        const QRect cel = grid->visualItemRect(grid->item(rij, 1));
        Klik(QRect(grid->viewport()->mapToGlobal(cel.topLeft()), cel.size()), "cel", 2);
        Xdotool({u"key"_qs, u"ctrl+a"_qs});
        Xdotool({u"type"_qs, u"--delay"_qs, u"5"_qs, waarde});
        Xdotool({u"key"_qs, u"Tab"_qs}); // on to the next value; after the last, out of the grid to its "OK"
        QTest::qWait(100);
        QCOMPARE(grid->item(rij, 1)->text(), waarde);
    }

    // With RR_SCHERMAFDRUK set, the whole screen beside that picture, under naam.
    static void Afdruk(const QString &naam)
    {
        if (const QString pad = qEnvironmentVariable("RR_SCHERMAFDRUK"); !pad.isEmpty())
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QFileInfo(pad).dir().filePath(naam)));
    }

    // The search dialog once it is up: checked, pictured, and cancelled.
    bool BekijkZoeker()
    {
        auto *zoeker = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!zoeker || zoeker->objectName() != u"dlgSpelerszoeken" || !zoeker->isVisible()) {
            QTimer::singleShot(200, this, [this] { BekijkZoeker(); });
            return false;
        }
        QTest::qWait(300);
        const auto klaar = qScopeGuard([zoeker] { zoeker->reject(); });
        [&] {
            QVERIFY(Scherm().contains(zoeker->frameGeometry()));
            QVERIFY(zoeker->findChild<QScrollArea *>()->horizontalScrollBar()->maximum() == 0);
            for (QCheckBox *onthouden : zoeker->findChildren<QCheckBox *>())
                QVERIFY2(!onthouden->isVisible() || onthouden->width() >= onthouden->sizeHint().width(),
                         qPrintable(onthouden->text()));
            for (QLineEdit *zoek : zoeker->findChildren<QLineEdit *>())
                QVERIFY(!zoek->isVisible() || zoek->width() >= zoek->minimumWidth());
            Afdruk(u"spelerszoeken-1366x768.png"_qs);
        }();
        m_zoekerGezien = !QTest::currentTestFailed();
        return m_zoekerGezien;
    }

    bool m_zoekerGezien = false;

private Q_SLOTS:
    void heleRouteMetDeMuis()
    {
        QVERIFY(QGuiApplication::platformName() == u"xcb");
        QCOMPARE(Scherm().size(), QSize(1366, 768));
        const QTemporaryDir programDir, instellingen;
        const QString paginas = programDir.filePath(u"webpaginas"_qs);
        KopieerMap(u"" RR_VOORBEELD "/webpaginas"_qs, paginas);
        auto dialogen = std::make_unique<Echtedialogen>();
        dialogen->map = paginas;
        TForm1 venster(programDir.path(), instellingen.filePath(u"rr.ini"_qs), std::move(dialogen));
        m_venster = &venster;
        QVERIFY(QFile::copy(u"" RR_VOORBEELD "/LIJSTEN/KLASSIEK.csv"_qs,
                            LijstenMap(programDir.path()) + u"/KLASSIEK.csv"_qs));
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QTest::qWait(500); // placed again once the frame is known
        QVERIFY2(Scherm().contains(venster.frameGeometry()),
                 qPrintable(u"%1 %2"_qs.arg(venster.frameGeometry().height()).arg(venster.frameGeometry().y())));
        QVERIFY(!InZicht(control("bRapportage"))); // step 9 is below the screen's edge at first

        Kies("cbRatingsoort", u"KNSB Klassiek"_qs);
        KlikOp("bWebsitebestanden");
        Kies("cbToernooinaam", u"3. Snelschaak Open"_qs);
        Kies("cbBeginronde", u"Ronde 1"_qs);
        Kies("cbEindronde", u"Ronde 3"_qs);

        // The wheel over a list without focus scrolls the window and keeps the choice.
        for (int i = 0; i < 10; ++i)
            Wiel(4);
        QCOMPARE(rol()->verticalScrollBar()->value(), 0);
        Xdotool({u"key"_qs, u"Tab"_qs}); // from the last list to step 8
        QTest::qWait(100);
        auto *soort = control<QComboBox>("cbRatingsoort");
        QVERIFY(!soort->hasFocus());
        Xdotool({u"mousemove"_qs, QString::number(OpScherm(soort).center().x()),
                 QString::number(OpScherm(soort).center().y())});
        Xdotool({u"click"_qs, u"5"_qs});
        QTest::qWait(150);
        QCOMPARE(soort->currentText(), u"KNSB Klassiek"_qs);
        QVERIFY(rol()->verticalScrollBar()->value() > 0);

        KlikOp("bToernooidata");
        // Opened from below the screen's middle, the panel is scrolled to: its buttons show.
        QVERIFY(InZicht(control("bToernooidataOK")) && InZicht(control("bToernooidataAnnuleren")));
        const QStringList waarden{
            u"Utrecht"_qs,     {}, u"2024/03/12"_qs, u"2024/03/26"_qs, u"Zwitsers"_qs, u"P. Scheids"_qs,
            u"15 min + 5 s"_qs};
        for (int rij = 3; rij <= 9; ++rij)
            if (!waarden[rij - 3].isEmpty())
                Typ(rij, waarden[rij - 3]);
        KlikOp("bToernooidataOK");
        QTRY_VERIFY(control("pToernooidata")->isHidden());

        Boxen boxen({u"OK"_qs, u"OK"_qs, u"OK"_qs});
        KlikOp("bRapportage");
        QTRY_VERIFY(control("pRapportage")->isVisible());
        QVERIFY(InZicht(control("bRapportageOpslaan")) && InZicht(control("bRapportageOK")));
        KlikOp("bRapportageOpslaan");
        QTRY_COMPARE(boxen.gezien.size(), 3);
        QCOMPARE(boxen.gezien,
                 (QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs,
                              u"1 speler komt meer dan eens voor in de ratinglijst; de eerste regel is genomen:"_qs,
                              u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(programDir.path()))}));
        QCOMPARE(boxen.fouten, QStringList());
        QCOMPARE(InhoudVanBestand(RapportPad(programDir.path())),
                 InhoudVanBestand(u"" RR_VOORBEELD "/verwacht/Rapport.txt"_qs));

        // The whole screen, title bar included, for the README (tools/schermafdruk.sh).
        if (const QString pad = qEnvironmentVariable("RR_SCHERMAFDRUK"); !pad.isEmpty())
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(pad));

        // The details over the report: what the report panel adds to the design stays in sight.
        KlikOp("bToernooidata");
        for (const char *naam : {"bRapportageOpslaanAls", "bRapportageOpslaan", "bSpelerszoeken", "lCursorpositie"})
            QVERIFY2(InZicht(control(naam)) && !OpScherm(control(naam)).intersects(OpScherm(control("pToernooidata"))),
                     naam);
        Afdruk(u"venster-1366x768-toernooidata.png"_qs);
        KlikOp("bToernooidataAnnuleren");

        // The search dialog fits the screen whole, "Onthouden" and the search field's hint uncut.
        QTimer::singleShot(300, this, [this] { BekijkZoeker(); });
        KlikOp("bSpelerszoeken");
        QVERIFY(m_zoekerGezien);

        // Maximised, the window uses the screen: the report's buttons and its
        // text box, down to its own horizontal scroll bar, on screen together
        // without scrolling the window; the step column keeps its place.
        venster.showMaximized();
        QTRY_VERIFY(venster.isMaximized());
        QTest::qWait(500);
        auto *rapport = control<QPlainTextEdit>("mRapportage");
        QTRY_VERIFY2(Scherm().contains(OpScherm(rapport)),
                     qPrintable(u"%1 %2"_qs.arg(OpScherm(rapport).bottom()).arg(rapport->width())));
        QVERIFY(Scherm().contains(OpScherm(control("bRapportageOpslaan"))));
        QVERIFY(InZicht(rapport) && InZicht(control("bRapportageOpslaan")));
        QVERIFY(rapport->width() > 822);
        QVERIFY(rapport->horizontalScrollBar()->isVisible());
        QVERIFY(Scherm().contains(OpScherm(rapport->horizontalScrollBar())));
        QCOMPARE(control("bRapportage")->geometry(), QRect(32, 750, 169, 25));
        QCOMPARE(control("bRapportageOpslaan")->geometry(), QRect(402, 9, 120, 25));
        m_venster = nullptr;
    }
};

QTEST_MAIN(TstKleinscherm)
#include "tst_kleinscherm.moc"
