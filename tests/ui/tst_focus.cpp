// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard stays where the director works: after a real message box the
// focus is back where it was, never in the step column, and the window's keys
// work whatever has the focus.

#include "Hulp.h"
#include "Venstertest.h"
#include "ui/Berichtvenster.h"
#include "ui/stappen/Werkmappen.h"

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

} // namespace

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

private Q_SLOTS:
    void cleanup() { m_v.reset(); }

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
        QCOMPARE(v.dialogen().meldingen.last(),
                 u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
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
