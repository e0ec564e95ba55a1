// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report panel: the check before saving and where it leads, the cursor's
// place, a save that keeps every character of the box, "Opslaan als…", and
// edits that are never thrown away without asking.

#include "Hulp.h"
#include "Testbestanden.h"
#include "Venstertest.h"
#include "report/Rapportregels.h"
#include "text/Bestandsfout.h"
#include "text/Codepagina1252.h"
#include "werkmap/Werkmappen.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

namespace {

QPlainTextEdit *Rapport(Venstertest &v)
{
    return v.control<QPlainTextEdit>("mRapportage");
}

// Replaces the characters of line regel (from 1) from kolom on by tekst, as typing over them would.
void Overtyp(Venstertest &v, int regel, int kolom, const QString &tekst)
{
    QTextCursor cursor(Rapport(v)->document()->findBlockByNumber(regel - 1));
    cursor.setPosition(cursor.position() + kolom - 1);
    cursor.setPosition(cursor.position() + int(tekst.size()), QTextCursor::KeepAnchor);
    cursor.insertText(tekst);
}

// The roads that take the report's text out of the box, or close the window.
enum class Weg { Sluiten, CtrlQ, Stap9, SpelersZoeken, RapportOK };

const QString Wijzigvraag = u"Het rapport is gewijzigd en nog niet opgeslagen."_qs;

} // namespace

Q_DECLARE_METATYPE(Weg)

class TstRapportpaneel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_v = std::make_unique<Venstertest>();
        HULP(m_v->klaarVoorVoorbeeldrapport());
        m_v->klik("bRapportage");
        m_v->dialogen().meldingen.clear();
        m_v->dialogen().toelichtingen.clear();
    }

    // A result typed on one side of a game only: the box names the players
    // and the round, "Terug" (the default) selects the entry and saves nothing.
    void inhoudsfoutTerug()
    {
        Venstertest &v = *m_v;
        Overtyp(v, 15, 99, u"1"_qs); // Bos, Els now also wins her game against De Wit in round 1
        v.klik("bRapportageOpslaan");
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Het rapport bevat 1 fout"_qs});
        QCOMPARE(v.dialogen().toelichtingen.first(),
                 u"Speler 1 (De Wit, Jan), ronde 1: wint van speler 2, maar speler 2 wint ook van speler 1."_qs);
        const QTextCursor cursor = Rapport(v)->textCursor();
        QCOMPARE(cursor.blockNumber() + 1, 14); // the first line of the two, at the entry of round 1
        QCOMPARE(cursor.positionInBlock() + 1, 92);
        QCOMPARE(cursor.selectedText(), u"   2 w 1  "_qs);
        QCOMPARE(v.control<QLabel>("lCursorpositie")->text(), u"Regel 14, kolom 92"_qs);
    }

    // A file dropped on the report box is a file dropped on the window: a
    // list is read in, anything else refused with why; the text stays as it was.
    void bestandOpHetRapport()
    {
        Venstertest &v = *m_v;
        const QString voor = Rapport(v)->toPlainText();
        HULP(Maak(v.programDir(), {{u"downloads/KLASSIEK.zip"_qs, QByteArray("geen zip")}}));
        QMimeData gegevens;
        gegevens.setUrls({QUrl::fromLocalFile(v.programDir() + u"/downloads/KLASSIEK.zip"_qs)});
        // Qt hands a drop to the first widget under the mouse, going outward, that takes drops.
        QWidget *doel = Rapport(v)->viewport();
        while (doel && !doel->acceptDrops())
            doel = doel->parentWidget();
        QCOMPARE(doel, &v.venster());
        const QPoint midden = Rapport(v)->viewport()->mapTo(doel, Rapport(v)->viewport()->rect().center());
        QDragEnterEvent binnen(midden, Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        QVERIFY(binnen.isAccepted());
        QDropEvent los(midden, Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &los);
        QCOMPARE(Rapport(v)->toPlainText(), voor);
        QVERIFY(!Rapport(v)->document()->isModified());
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Inlezen van ratinglijst mislukt"_qs});
    }

    void tochOpslaan()
    {
        Venstertest &v = *m_v;
        Overtyp(v, 15, 99, u"1"_qs);
        const QString bewerkt = Rapport(v)->toPlainText();
        v.dialogen().vraagantwoorden = {0};
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
        QByteArray verwacht = bewerkt.toLatin1();
        verwacht.replace("\n", "\r\n");
        QCOMPARE(InhoudVanBestand(RapportPad(v.programDir())), verwacht);
    }

    void cursorpositie()
    {
        Venstertest &v = *m_v;
        QTextCursor cursor(Rapport(v)->document()->findBlockByNumber(13));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 118);
        Rapport(v)->setTextCursor(cursor);
        QCOMPARE(v.control<QLabel>("lCursorpositie")->text(), u"Regel 14, kolom 119"_qs);
        QCOMPARE(v.control<QLabel>("lCursorpositie")->geometry(), QRect(648, 5, 97, 30));
    }

    // Every character of Windows-1252 beyond ASCII reaches the file as its own
    // byte; a non-breaking space stays one, it does not become a blank.
    void elkTekenBewaard()
    {
        Venstertest &v = *m_v;
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b) {
            if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) // not in the code page
                bytes += char(b);
        }
        QTextCursor cursor(Rapport(v)->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(Decodeer1252(bytes)); // after "022 Utrecht"
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
        const QByteArray opgeslagen = InhoudVanBestand(RapportPad(v.programDir()));
        QVERIFY(opgeslagen.contains("\r\n022 Utrecht" + bytes + "\r\n"));
    }

    // Each road with each answer: "Opslaan" saves the edits and goes on,
    // "Niet opslaan" goes on without saving, "Annuleren" (the default) leaves
    // all as it was. An unchanged report asks nothing.
    void wijzigingenNietOngevraagdWeg_data()
    {
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<int>("antwoord"); // -1: the report is not edited
        const QList<std::pair<const char *, Weg>> wegen{{"close", Weg::Sluiten},
                                                        {"Ctrl+Q", Weg::CtrlQ},
                                                        {"step 9", Weg::Stap9},
                                                        {"Spelers zoeken", Weg::SpelersZoeken},
                                                        {"the report's OK", Weg::RapportOK}};
        const QList<std::pair<const char *, int>> antwoorden{
            {"Opslaan", 0}, {"Niet opslaan", 1}, {"Annuleren", 2}, {"unedited", -1}};
        for (const auto &[wegnaam, weg] : wegen)
            for (const auto &[antwoordnaam, antwoord] : antwoorden)
                QTest::addRow("%s, %s", wegnaam, antwoordnaam) << weg << antwoord;
    }
    void wijzigingenNietOngevraagdWeg()
    {
        QFETCH(Weg, weg);
        QFETCH(int, antwoord);
        Venstertest &v = *m_v;
        const QString gemaakt = Rapport(v)->toPlainText();
        v.dialogen().knoppen.clear();
        if (antwoord >= 0) {
            QTextCursor cursor(Rapport(v)->document()->findBlockByNumber(1));
            cursor.movePosition(QTextCursor::EndOfBlock);
            cursor.insertText(u"-Oost"_qs); // "022 Utrecht-Oost"
            v.dialogen().vraagantwoorden = {antwoord};
        }
        const QString bewerkt = Rapport(v)->toPlainText();
        const bool verder = antwoord != 2;

        switch (weg) {
        case Weg::Sluiten:
            v.venster().show();
            QCOMPARE(v.venster().close(), verder);
            break;
        case Weg::CtrlQ:
            v.venster().show();
            QVERIFY(QTest::qWaitForWindowExposed(&v.venster()));
            QApplication::setActiveWindow(&v.venster());
            Rapport(v)->setFocus();
            QTest::keyClick(Rapport(v), Qt::Key_Q, Qt::ControlModifier);
            QCOMPARE(v.venster().isVisible(), !verder);
            break;
        case Weg::Stap9:
            v.klik("bRapportage");
            QCOMPARE(Rapport(v)->toPlainText(), verder ? gemaakt : bewerkt);
            break;
        case Weg::SpelersZoeken:
            v.dialogen().dialoogantwoorden = {[](QDialog &) { return int(QDialog::Accepted); }};
            v.klik("bSpelerszoeken");
            QCOMPARE(Rapport(v)->toPlainText(), verder ? gemaakt : bewerkt);
            break;
        case Weg::RapportOK:
            v.klik("bRapportageOK");
            QCOMPARE(v.paneel("pRapportage")->isHidden(), verder);
            QCOMPARE(Rapport(v)->toPlainText(), bewerkt);
            break;
        }
        if (antwoord < 0) {
            QVERIFY(!v.dialogen().meldingen.contains(Wijzigvraag));
        } else {
            QCOMPARE(v.dialogen().meldingen.value(0), Wijzigvraag);
            QCOMPARE(v.dialogen().knoppen.value(0), (QStringList{u"Opslaan"_qs, u"Niet opslaan"_qs, u"Annuleren"_qs}));
        }
        if (antwoord == 0) {
            QByteArray verwacht = bewerkt.toLatin1();
            verwacht.replace("\n", "\r\n");
            QCOMPARE(InhoudVanBestand(RapportPad(v.programDir())), verwacht);
        } else {
            QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));
        }
        // The text the box now shows is asked about only when it still holds unsaved edits.
        if (weg == Weg::Stap9 || weg == Weg::SpelersZoeken) {
            v.dialogen().meldingen.clear();
            v.dialogen().vraagantwoorden.clear();
            v.venster().close();
            QCOMPARE(v.dialogen().meldingen.contains(Wijzigvraag), antwoord == 2);
        }
    }

    // "Opslaan" in the question runs the check; "Terug" there saves nothing and closes nothing.
    void opslaanGeweigerd()
    {
        Venstertest &v = *m_v;
        Overtyp(v, 15, 99, u"1"_qs);
        const QString bewerkt = Rapport(v)->toPlainText();
        v.dialogen().vraagantwoorden = {0, 1}; // "Opslaan", then "Terug"
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, (QStringList{Wijzigvraag, u"Het rapport bevat 1 fout"_qs}));
        QCOMPARE(Rapport(v)->toPlainText(), bewerkt);
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));
        v.venster().show();
        v.dialogen().vraagantwoorden = {0, 1};
        QVERIFY(!v.venster().close());
        QVERIFY(v.venster().isVisible());
    }

    // A save that fails keeps the window open and the text in the box.
    void opslaanMislukt()
    {
        Venstertest &v = *m_v;
        Overtyp(v, 2, 5, u"Zeist  "_qs);
        QVERIFY(QDir(v.programDir()).rename(u"DATA"_qs, u"DATA-weg"_qs));
        v.venster().show();
        v.dialogen().vraagantwoorden = {0};
        QVERIFY(!v.venster().close());
        QCOMPARE(v.dialogen().fouten.size(), 1);
        QVERIFY(Rapport(v)->toPlainText().contains(u"022 Zeist  "_qs));
    }

    // "Opslaan als…": the check first, a name from the tournament in the
    // folder last used, the copy and DATA/Rapport.txt alike.
    void opslaanAls()
    {
        Venstertest &v = *m_v;
        Overtyp(v, 15, 99, u"1"_qs);
        const QString bewerkt = Rapport(v)->toPlainText();
        v.klik("bRapportageOpslaanAls"); // "Terug"
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Het rapport bevat 1 fout"_qs});
        QVERIFY(v.dialogen().voorstellen.isEmpty());

        const QString elders = v.programDir() + u"/elders"_qs;
        QVERIFY(QDir().mkpath(elders));
        v.dialogen().vraagantwoorden = {0}; // "Toch opslaan"
        v.dialogen().opslagantwoorden = {elders + u"/Open.txt"_qs};
        v.klik("bRapportageOpslaanAls");
        QCOMPARE(v.dialogen().voorstellen, QStringList{DataMap(v.programDir()) + u"/Snelschaak Open.txt"_qs});
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(elders + u"/Open.txt"_qs));
        QByteArray verwacht = bewerkt.toLatin1();
        verwacht.replace("\n", "\r\n");
        QCOMPARE(InhoudVanBestand(elders + u"/Open.txt"_qs), verwacht);
        QCOMPARE(InhoudVanBestand(RapportPad(v.programDir())), verwacht);

        // The next time in that folder; cancelled, nothing is written.
        QVERIFY(QFile::remove(RapportPad(v.programDir())));
        v.dialogen().vraagantwoorden = {0};
        v.klik("bRapportageOpslaanAls");
        QCOMPARE(v.dialogen().voorstellen.last(), elders + u"/Snelschaak Open.txt"_qs);
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));
        QCOMPARE(v.control<QPushButton>("bRapportageOpslaanAls")->geometry(), QRect(306, 9, 90, 25));
    }

    // FIDE's report: "Opslaan als…" offers the tournament's name with ".trf",
    // and the report goes to DATA/Rapport.trf; no DATA/Rapport.txt is written.
    void fiderapportOpslaanAls()
    {
        Venstertest &v = *m_v;
        v.toestand().Rapport.Vorm = Rapportvorm::Fide;
        const QString tekst = VulRapportage(v.toestand().Rapport).tekst;
        Rapport(v)->setPlainText(tekst);
        const QString elders = v.programDir() + u"/elders"_qs;
        QVERIFY(QDir().mkpath(elders));
        v.dialogen().opslagantwoorden = {elders + u"/Open.trf"_qs};
        v.klik("bRapportageOpslaanAls");
        QCOMPARE(v.dialogen().voorstellen, QStringList{DataMap(v.programDir()) + u"/Snelschaak Open.trf"_qs});
        QCOMPARE(v.dialogen().filters.last(), u"FIDE-rapporten (*.trf);;Alle bestanden (*)"_qs);
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(elders + u"/Open.trf"_qs)});
        QByteArray verwacht = tekst.toLatin1();
        verwacht.replace("\n", "\r\n");
        QCOMPARE(InhoudVanBestand(RapportPad(v.programDir(), Rapportvorm::Fide)), verwacht);
        QCOMPARE(InhoudVanBestand(elders + u"/Open.trf"_qs), verwacht);
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));
    }

    // "Opslaan als…" onto a file that stands there already asks first; "Annuleren"
    // writes nothing. A name Windows cannot hold is refused before anything is written.
    void opslaanAlsGeweigerdOfGevraagd()
    {
        Venstertest &v = *m_v;
        const QString elders = v.programDir() + u"/elders"_qs;
        HULP(Maak(elders, {{u"Open.txt"_qs, "oud"}}));
        v.dialogen().opslagantwoorden = {elders + u"/Open.txt"_qs};
        v.dialogen().vraagantwoorden = {1}; // "Annuleren"
        v.klik("bRapportageOpslaanAls");
        QCOMPARE(
            v.dialogen().meldingen,
            QStringList{QStringLiteral("\"%1\" bestaat al.").arg(QDir::toNativeSeparators(elders + u"/Open.txt"_qs))});
        QCOMPARE(InhoudVanBestand(elders + u"/Open.txt"_qs), QByteArray("oud"));
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));

        v.dialogen().meldingen.clear();
        v.dialogen().opslagantwoorden = {elders + u"/CON.txt"_qs};
        v.klik("bRapportageOpslaanAls");
        QCOMPARE(v.dialogen().fouten, QStringList{u"Het rapport is niet opgeslagen"_qs});
        QVERIFY(!QFileInfo::exists(elders + u"/CON.txt"_qs));
        QVERIFY(!QFileInfo::exists(RapportPad(v.programDir())));
    }

    // A line broken with Shift+Enter is two lines in the file; a character the
    // code page lacks is named with its line and column before saving.
    void getyptBewaard()
    {
        Venstertest &v = *m_v;
        QTextCursor cursor(Rapport(v)->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        Rapport(v)->setTextCursor(cursor);
        Rapport(v)->setFocus();
        QTest::keyClick(Rapport(v), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(Rapport(v), u"999 x"_qs); // a line of a code the check lets pass
        QCOMPARE(v.control<QLabel>("lCursorpositie")->text(), u"Regel 3, kolom 6"_qs);
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(v.programDir())));
        QVERIFY(InhoudVanBestand(RapportPad(v.programDir())).contains("\r\n022 Utrecht\r\n999 x\r\n032 NED\r\n"));

        QTest::sendKeyEvent(QTest::Click, Rapport(v), Qt::Key_unknown, u"\u2192"_qs, Qt::NoModifier);
        v.klik("bRapportageOpslaan"); // "Terug"
        QCOMPARE(v.dialogen().meldingen.last(), u"Het rapport bevat 1 fout"_qs);
        QCOMPARE(v.dialogen().toelichtingen.last(),
                 u"Regel 3, kolom 6: het teken \"\u2192\" (U+2192) kan niet in het bestand staan en zou als \"?\" "
                 "worden opgeslagen."_qs);
        QCOMPARE(Rapport(v)->textCursor().selectedText(), u"\u2192"_qs);
    }

private:
    std::unique_ptr<Venstertest> m_v;

    // The title bar shows "*" before the title while the report has unsaved edits.
    void sterInDeTitel()
    {
        Venstertest &v = *m_v;
        const QString titel = u"DORVAK-RATINGRAPPORTAGE"_qs;
        QCOMPARE(v.venster().windowTitle(), titel);
        Overtyp(v, 2, 5, u"Leusden"_qs);
        QCOMPARE(v.venster().windowTitle(), u"*"_qs + titel);
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.venster().windowTitle(), titel);
        Overtyp(v, 2, 5, u"Utrecht"_qs);
        QCOMPARE(v.venster().windowTitle(), u"*"_qs + titel);
        v.dialogen().vraagantwoorden = {1}; // "Niet opslaan"
        v.klik("bRapportage");
        QCOMPARE(v.venster().windowTitle(), titel);
    }

    // What the report panel adds to the design stays in sight, and whole,
    // while the guide or the details lie over the report's left part.
    void inZichtOnderEenPaneel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("paneel");
        for (const char *paneel : {"bHelp", "bToernooidata"})
            for (const char *control :
                 {"bRapportageOpslaan", "bRapportageOpslaanAls", "bSpelerszoeken", "lCursorpositie", "bRapportageOK"})
                QTest::addRow("%s under %s", control, paneel)
                    << QString::fromLatin1(control) << QString::fromLatin1(paneel);
    }
    void inZichtOnderEenPaneel()
    {
        QFETCH(QString, control);
        QFETCH(QString, paneel);
        Venstertest &v = *m_v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.venster()));
        v.klik(paneel.toLatin1().constData());
        QWidget *over = v.paneel(paneel == u"bHelp" ? "pHelp" : "pToernooidata");
        QVERIFY(over->isVisible());
        auto *widget = v.venster().findChild<QWidget *>(control);
        const QRect plek(widget->mapTo(over->parentWidget(), QPoint(0, 0)), widget->size());
        QVERIFY2(!plek.intersects(over->geometry()), qPrintable(control));
        if (auto *knop = qobject_cast<QPushButton *>(widget))
            QVERIFY2(knop->sizeHint().width() <= knop->width(), qPrintable(knop->text()));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            label->setText(u"Regel 1234, kolom 123"_qs);
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
        }
    }
};

QTEST_MAIN(TstRapportpaneel)
#include "tst_rapportpaneel.moc"
