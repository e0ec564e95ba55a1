// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report panel: the check before saving and where it leads, the cursor's
// place, and a save that keeps every character of the box.

#include "Hulp.h"
#include "Testbestanden.h"
#include "Venstertest.h"
#include "text/AnsiTekst.h"
#include "ui/stappen/Werkmappen.h"

#include <QLabel>
#include <QPlainTextEdit>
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

} // namespace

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

    void tochOpslaan()
    {
        Venstertest &v = *m_v;
        Overtyp(v, 15, 99, u"1"_qs);
        const QString bewerkt = Rapport(v)->toPlainText();
        v.dialogen().vraagantwoorden = {0};
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: Rapport.txt"_qs);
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
        QCOMPARE(v.control<QLabel>("lCursorpositie")->geometry(), QRect(15, 14, 200, 15));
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
        cursor.insertText(VanAnsi(bytes)); // after "022 Utrecht"
        v.klik("bRapportageOpslaan");
        QCOMPARE(v.dialogen().meldingen.last(), u"Rapport opgeslagen: Rapport.txt"_qs);
        const QByteArray opgeslagen = InhoudVanBestand(RapportPad(v.programDir()));
        QVERIFY(opgeslagen.contains("\r\n022 Utrecht" + bytes + "\r\n"));
    }

private:
    std::unique_ptr<Venstertest> m_v;
};

QTEST_MAIN(TstRapportpaneel)
#include "tst_rapportpaneel.moc"
