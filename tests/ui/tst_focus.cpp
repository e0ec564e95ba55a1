// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard stays where the director works: after a real message box the
// focus is back where it was, never in the step column, and the window's keys
// work whatever has the focus.

#include "Hulp.h"
#include "Venstertest.h"
#include "text/Bestandsfout.h"
#include "ui/Berichtvenster.h"
#include "werkmap/Werkmappen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Real, modal boxes, each closed by a click on the button the test's answer
// names once it shows; recorded as Testdialogen records them.
class Echteboxen : public Testdialogen
{
public:
    void melding(const QString &tekst, const QString &toelichting = {}) override
    {
        Testdialogen::melding(tekst, toelichting);
        Klik(0);
        m_scherm.melding(tekst, toelichting);
        Activeer();
    }
    int vraag(const QString &tekst, const QString &toelichting, const QStringList &knopteksten, int standaard) override
    {
        Klik(Testdialogen::vraag(tekst, toelichting, knopteksten, standaard));
        const int gekozen = m_scherm.vraag(tekst, toelichting, knopteksten, standaard);
        Activeer();
        return gekozen;
    }

private:
    // What a window manager does once a box is gone; the offscreen platform
    // leaves no window active.
    static void Activeer()
    {
        for (QWidget *venster : QApplication::topLevelWidgets()) {
            if (qobject_cast<TForm1 *>(venster) && venster->isVisible())
                QApplication::setActiveWindow(venster);
        }
    }

    static void Klik(int knop)
    {
        QTimer::singleShot(50, [knop] {
            auto *box = qobject_cast<Berichtvenster *>(QApplication::activeModalWidget());
            if (!box) {
                Klik(knop); // not up yet
                return;
            }
            QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("bBericht%1").arg(knop + 1)),
                              Qt::LeftButton);
        });
    }

    Schermdialogen m_scherm;
};

QWidget *Focus()
{
    return QApplication::focusWidget();
}

QString Focusnaam()
{
    return Focus() ? Focus()->objectName() : u"(none)"_qs;
}

// What the director does last before the focus is looked at.
enum class Handeling {
    DetailsOK,
    DetailsAnnuleren,
    DetailsEsc,
    DetailsEnterOpDeLaatste,
    DetailsCtrlEnter,
    DetailsGeweigerd,
    RapportOK,
    HandleidingOKVanuitRapport,
    HandleidingEsc,
    EindrondeGeweigerd,
};

// A key pressed on the details grid with a value cell current (rij; 0: none).
struct Roostertoets
{
    int rij;
    bool bewerken; // typed into the cell first, which opens its editor
    int toets;
    Qt::KeyboardModifiers toetsen;
};

} // namespace

Q_DECLARE_METATYPE(Handeling)
Q_DECLARE_METATYPE(Roostertoets)

class TstFocus : public QObject
{
    Q_OBJECT

    std::unique_ptr<Venstertest> m_v;

    // The sample's report on the panel of a shown, active window.
    void MaakRapport()
    {
        m_v = std::make_unique<Venstertest>(QByteArray(), std::make_unique<Echteboxen>());
        Venstertest &v = *m_v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowActive(&v.venster()));
        HULP(v.klaarVoorVoorbeeldrapport());
        // The offscreen platform leaves the last list's popup the active window.
        QApplication::setActiveWindow(&v.venster());
        v.klik("bRapportage"); // two boxes
        QCOMPARE(v.dialogen().meldingen.size(), 2);
        QVERIFY(v.paneel("pRapportage")->isVisible());
    }

    // The sample's report made in a shown, active window whose boxes are answered at once.
    void MaakRapportStil()
    {
        m_v = std::make_unique<Venstertest>();
        Venstertest &v = *m_v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowActive(&v.venster()));
        HULP(v.klaarVoorVoorbeeldrapport());
        QApplication::setActiveWindow(&v.venster());
        v.klik("bRapportage");
        QVERIFY(v.paneel("pRapportage")->isVisible());
    }

    QTableWidget *Rooster() const { return m_v->control<QTableWidget>("sgToernooidata"); }

private Q_SLOTS:
    void cleanup() { m_v.reset(); }

    // After a panel's "OK" the keyboard is on the next step; after a cancel on
    // the step that opened the panel; after the guide back where it was; after
    // a refused choice on the list refused, which shows the round in force.
    // Never on a list it was not put on: one arrow key then changes nothing.
    void focusNaPaneel_data()
    {
        QTest::addColumn<Handeling>("handeling");
        QTest::addColumn<QString>("focus");
        QTest::newRow("details OK") << Handeling::DetailsOK << u"bRapportage"_qs;
        QTest::newRow("details Enter on the last value") << Handeling::DetailsEnterOpDeLaatste << u"bRapportage"_qs;
        QTest::newRow("details Ctrl+Enter") << Handeling::DetailsCtrlEnter << u"bRapportage"_qs;
        QTest::newRow("details Annuleren") << Handeling::DetailsAnnuleren << u"bToernooidata"_qs;
        QTest::newRow("details Esc") << Handeling::DetailsEsc << u"bToernooidata"_qs;
        QTest::newRow("details refused") << Handeling::DetailsGeweigerd << u"sgToernooidata"_qs;
        QTest::newRow("report OK") << Handeling::RapportOK << u"bRapportage"_qs;
        QTest::newRow("guide OK, opened from the report") << Handeling::HandleidingOKVanuitRapport << u"mRapportage"_qs;
        QTest::newRow("guide Esc") << Handeling::HandleidingEsc << u"mRapportage"_qs;
        QTest::newRow("last round refused") << Handeling::EindrondeGeweigerd << u"cbEindronde"_qs;
    }
    void focusNaPaneel()
    {
        QFETCH(Handeling, handeling);
        QFETCH(QString, focus);
        HULP(MaakRapportStil());
        Venstertest &v = *m_v;
        const auto inGrid = [&](int rij) {
            v.klik("bToernooidata");
            QTRY_VERIFY(Rooster()->hasFocus());
            for (int r = 3; r <= 9; ++r)
                Rooster()->item(r, 1)->setText(u"x"_qs);
            Rooster()->item(4, 1)->setText(u"NED"_qs);
            Rooster()->item(5, 1)->setText(u"2024/03/12"_qs);
            Rooster()->item(6, 1)->setText(u"2024/03/26"_qs);
            Rooster()->setCurrentCell(rij, 1);
        };
        switch (handeling) {
        case Handeling::DetailsOK:
            HULP(inGrid(3));
            v.klik("bToernooidataOK");
            break;
        case Handeling::DetailsEnterOpDeLaatste:
            HULP(inGrid(9));
            QTest::keyClick(Rooster(), Qt::Key_Return);
            break;
        case Handeling::DetailsCtrlEnter:
            HULP(inGrid(3));
            QTest::keyClick(Rooster(), Qt::Key_Return, Qt::ControlModifier);
            break;
        case Handeling::DetailsAnnuleren:
            HULP(inGrid(3));
            v.klik("bToernooidataAnnuleren");
            break;
        case Handeling::DetailsEsc:
            HULP(inGrid(3));
            QTest::keyClick(Rooster(), Qt::Key_Escape);
            break;
        case Handeling::DetailsGeweigerd:
            HULP(inGrid(3));
            Rooster()->item(3, 1)->setText({});
            QTest::keyClick(Rooster(), Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(v.dialogen().meldingen.last(), u"Het veld \"Plaats+\" is niet ingevuld"_qs);
            QVERIFY(v.paneel("pToernooidata")->isVisible());
            break;
        case Handeling::RapportOK: v.klik("bRapportageOK"); break;
        case Handeling::HandleidingOKVanuitRapport:
        case Handeling::HandleidingEsc:
            v.control<QWidget>("mRapportage")->setFocus();
            QTest::keyClick(Focus(), Qt::Key_F1);
            QCOMPARE(Focusnaam(), u"bHelpOK"_qs);
            if (handeling == Handeling::HandleidingEsc)
                QTest::keyClick(Focus(), Qt::Key_Escape);
            else
                QTest::keyClick(Focus(), Qt::Key_Return); // Enter presses the focused button
            QVERIFY(v.paneel("pHelp")->isHidden());
            break;
        case Handeling::EindrondeGeweigerd:
            v.kies("cbBeginronde", u"Ronde 2"_qs);
            v.kies("cbEindronde", u"Ronde 1"_qs);
            QCOMPARE(v.dialogen().meldingen.last(), u"Eindronde mag niet kleiner zijn dan Beginronde"_qs);
            QCOMPARE(v.lijst("cbEindronde")->currentText(), u"Ronde 3"_qs); // the round in force
            QCOMPARE(v.toestand().Toernooi.Rmax, 3);
            break;
        }
        QApplication::setActiveWindow(&v.venster());
        QTRY_COMPARE(Focusnaam(), focus);
        QVERIFY(!v.paneel("pHelp")->isAncestorOf(Focus()));

        // One arrow key on what has the focus changes no other step's choice.
        const QChar soort = v.toestand().Ratingsoort;
        QTest::keyClick(Focus(), Qt::Key_Down);
        QCOMPARE(v.lijst("cbRatingsoort")->currentText(), u"KNSB Klassiek"_qs);
        QCOMPARE(v.toestand().Ratingsoort, soort);
    }

    // The keys in the details grid: Tab and Shift+Tab walk its values and go
    // on out of it past the ends, Ctrl+Tab leaves at once, Enter goes down.
    void toetsenInHetRooster_data()
    {
        QTest::addColumn<Roostertoets>("toets");
        QTest::addColumn<int>("rijNa"); // the current value row after; 0: the focus left the grid
        QTest::addColumn<QString>("focusNa"); // outside the grid: where the focus is
        QTest::newRow("Tab on the first value") << Roostertoets{1, false, Qt::Key_Tab, {}} << 2 << QString();
        QTest::newRow("Tab on the last value") << Roostertoets{9, false, Qt::Key_Tab, {}} << 0 << u"bToernooidataOK"_qs;
        QTest::newRow("Tab in the last value being typed")
            << Roostertoets{9, true, Qt::Key_Tab, {}} << 0 << u"bToernooidataOK"_qs;
        QTest::newRow("Tab in a value being typed") << Roostertoets{3, true, Qt::Key_Tab, {}} << 4 << QString();
        QTest::newRow("Shift+Tab on the second value")
            << Roostertoets{2, false, Qt::Key_Backtab, Qt::ShiftModifier} << 1 << QString();
        QTest::newRow("Shift+Tab on the first value")
            << Roostertoets{1, false, Qt::Key_Backtab, Qt::ShiftModifier} << 0 << QString();
        QTest::newRow("Ctrl+Tab") << Roostertoets{3, false, Qt::Key_Tab, Qt::ControlModifier} << 0
                                  << u"bToernooidataOK"_qs;
        QTest::newRow("Enter") << Roostertoets{3, false, Qt::Key_Return, {}} << 4 << QString();
        QTest::newRow("Enter in a value being typed") << Roostertoets{3, true, Qt::Key_Return, {}} << 4 << QString();
    }
    void toetsenInHetRooster()
    {
        QFETCH(Roostertoets, toets);
        QFETCH(int, rijNa);
        QFETCH(QString, focusNa);
        m_v = std::make_unique<Venstertest>();
        Venstertest &v = *m_v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowActive(&v.venster()));
        v.klik("bToernooidata");
        QTRY_VERIFY(Rooster()->hasFocus());
        Rooster()->setCurrentCell(toets.rij, 1);
        if (toets.bewerken) {
            QTest::keyClick(Rooster(), Qt::Key_Z); // any key opens the cell's editor
            QTRY_VERIFY(qobject_cast<QLineEdit *>(Focus()));
            QTest::keyClicks(Focus(), u"eist"_qs);
        }
        QTest::keyClick(Focus(), Qt::Key(toets.toets), toets.toetsen);
        QVERIFY(v.paneel("pToernooidata")->isVisible());
        if (toets.bewerken)
            QTRY_COMPARE(Rooster()->item(toets.rij, 1)->text(), u"zeist"_qs);
        if (rijNa > 0) {
            QTRY_VERIFY(Focus() == Rooster() || Rooster()->isAncestorOf(Focus()));
            QCOMPARE(Rooster()->currentRow(), rijNa);
            QCOMPARE(Rooster()->currentColumn(), 1);
            return;
        }
        QTRY_VERIFY(Focus() && Focus() != Rooster() && !Rooster()->isAncestorOf(Focus()));
        if (!focusNa.isEmpty())
            QCOMPARE(Focusnaam(), focusNa);
    }

    // Tab leaves the report for the next control: no tab character in its
    // columns. A panel the guide lies over whole is out of the keyboard's round.
    void tabInHetRapport()
    {
        HULP(MaakRapportStil());
        Venstertest &v = *m_v;
        auto *rapport = v.control<QPlainTextEdit>("mRapportage");
        const QString tekst = rapport->toPlainText();
        rapport->setFocus();
        QTest::keyClick(rapport, Qt::Key_Tab);
        QCOMPARE(rapport->toPlainText(), tekst);
        QVERIFY(Focus() != rapport);

        v.klik("bToernooidata");
        QTest::keyClick(Focus(), Qt::Key_F1);
        QVERIFY(v.paneel("pHelp")->isVisible() && v.paneel("pToernooidata")->isVisible());
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(Focus(), Qt::Key_Tab);
            QVERIFY2(!v.paneel("pToernooidata")->isAncestorOf(Focus()), qPrintable(Focusnaam()));
        }
        v.klik("bHelpOK");
        QVERIFY(v.paneel("pToernooidata")->isEnabled());
    }

    // Enter presses a focused button, as Space does.
    void enterOpEenKnop_data()
    {
        QTest::addColumn<int>("toets");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOpEenKnop()
    {
        QFETCH(int, toets);
        m_v = std::make_unique<Venstertest>();
        Venstertest &v = *m_v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowActive(&v.venster()));
        auto *knop = v.control<QPushButton>("bToernooidata");
        knop->setFocus();
        QTest::keyClick(knop, Qt::Key(toets));
        QTRY_VERIFY(v.paneel("pToernooidata")->isVisible());
    }

    // Edit the report, save (a box), type: the typing lands in the report.
    void naBoxInHetRapport()
    {
        HULP(MaakRapport());
        Venstertest &v = *m_v;
        auto *rapport = v.control<QPlainTextEdit>("mRapportage");
        QTest::mouseClick(rapport->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_COMPARE(Focus(), rapport);
        QTest::keyClicks(Focus(), u"ab"_qs);
        v.dialogen().vraagantwoorden = {0}; // "ab012 …" is no report line: "Toch opslaan"
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
        QTRY_COMPARE(Focus(), rapport);
        QTest::keyClicks(Focus(), u"cd"_qs);
        QVERIFY2(rapport->toPlainText().startsWith(u"abcd012 "_qs), qPrintable(rapport->toPlainText().left(20)));
        QCOMPARE(v.lijst("cbToernooinaam")->currentText(), u"3. Snelschaak Open"_qs);
    }

    // A box after the details' "OK": the keyboard is back in the grid.
    void naBoxInHetGrid()
    {
        HULP(MaakRapport());
        Venstertest &v = *m_v;
        v.klik("bToernooidata"); // place and later rows empty again
        auto *grid = v.control<QTableWidget>("sgToernooidata");
        grid->setCurrentCell(2, 1);
        grid->editItem(grid->item(2, 1));
        QTRY_VERIFY(qobject_cast<QLineEdit *>(Focus()));
        QTest::keyClicks(Focus(), u"Open"_qs);
        v.klik("bToernooidataOK");
        QCOMPARE(v.dialogen().meldingen.last(), u"Het veld \"Plaats+\" is niet ingevuld"_qs);
        QTRY_VERIFY(Focus() == grid || grid->isAncestorOf(Focus()));
        QVERIFY(!v.paneel("pKnoppen")->isAncestorOf(Focus()));
    }

    // Ctrl+Q, Ctrl+S and F1 wherever the focus is, also right after a box.
    void sneltoetsenOveral_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("naBox");
        for (const char *naam : {"mRapportage", "sgToernooidata", "cbToernooinaam", "bRapportage", "mHelp"}) {
            QTest::addRow("%s", naam) << QString::fromLatin1(naam) << false;
            QTest::addRow("%s, after a box", naam) << QString::fromLatin1(naam) << true;
        }
    }
    void sneltoetsenOveral()
    {
        QFETCH(QString, focus);
        QFETCH(bool, naBox);
        HULP(MaakRapport());
        Venstertest &v = *m_v;
        const auto zetFocus = [&] {
            if (focus == u"sgToernooidata")
                v.klik("bToernooidata");
            if (focus == u"mHelp")
                v.klik("bHelp");
            QWidget *houder = v.venster().findChild<QWidget *>(focus);
            houder->setFocus();
            QTRY_COMPARE(Focus(), houder);
            if (naBox) { // the box after a save, the file then removed again
                QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier);
                QTRY_VERIFY(QFile::exists(RapportPad(v.programDir())));
                QVERIFY(QFile::remove(RapportPad(v.programDir())));
                QTRY_COMPARE(Focus(), houder);
            }
        };
        const qsizetype boxen = v.dialogen().meldingen.size();

        HULP(zetFocus());
        QCOMPARE(v.dialogen().meldingen.size(), boxen + (naBox ? 1 : 0));
        QTest::keyClick(Focus(), Qt::Key_F1);
        QVERIFY(v.paneel("pHelp")->isVisible());
        v.klik("bHelpOK");

        HULP(zetFocus());
        QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(RapportPad(v.programDir())));

        HULP(zetFocus());
        QTest::keyClick(Focus(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!v.venster().isVisible());
    }
};

QTEST_MAIN(TstFocus)
#include "tst_focus.moc"
