// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportpaneel.h"

#include "Bouwstenen.h"
#include "Lettertypen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <algorithm>

Rapportpaneel::Rapportpaneel(QWidget *ouder)
    : QWidget(ouder)
{
    setObjectName(QStringLiteral("pRapportage"));
    setGeometry(240, 0, 850, 801);
    setAccessibleName(QStringLiteral("Ratingrapportage"));
    Kleur(this, Paneelkleur());
    // "ops;laan" is the caption directors know this button by.
    bRapportageOpslaan = Knop(this, "bRapportageOpslaan", QStringLiteral("Rapport ops;laan"), 402, 9, 120);
    bRapportageOK = Knop(this, "bRapportageOK", QStringLiteral("OK"), 751, 9, 75);
    // In the gap between the design's two buttons: the search dialog at any time.
    bSpelerszoeken = Knop(this, "bSpelerszoeken", QStringLiteral("Spelers zoeken\u2026"), 545, 9, 120);
    mRapportage = Maak<QPlainTextEdit>(this, "mRapportage", 7, 40, 822, 753);
    mRapportage->setFont(Rapporttype(12));
    mRapportage->setAccessibleName(QStringLiteral("Tekst van de ratingrapportage"));
    mRapportage->setLineWrapMode(QPlainTextEdit::NoWrap);
    mRapportage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mRapportage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Where the cursor stands, so a place a message names can be found.
    lCursorpositie = Label(this, "lCursorpositie", 15, 14, 200, 15);
    lCursorpositie->setAccessibleName(QStringLiteral("Plaats van de cursor in het rapport"));
    connect(mRapportage, &QPlainTextEdit::cursorPositionChanged, this, &Rapportpaneel::toonCursorpositie);
    toonCursorpositie();
    connect(bRapportageOpslaan, &QPushButton::clicked, this, &Rapportpaneel::opslaanGeklikt);
    connect(bRapportageOK, &QPushButton::clicked, this, &Rapportpaneel::okGeklikt);
    connect(bSpelerszoeken, &QPushButton::clicked, this, &Rapportpaneel::zoekenGeklikt);
    hide();
}

void Rapportpaneel::klikOpslaan()
{
    bRapportageOpslaan->animateClick();
}

void Rapportpaneel::zetTekst(const QString &tekst)
{
    mRapportage->setPlainText(tekst);
}

QString Rapportpaneel::tekst() const
{
    // Not toPlainText(): that makes a non-breaking space a plain one, and the
    // file must hold exactly what the box shows. Blocks are the text's lines.
    QString tekst = mRapportage->document()->toRawText();
    tekst.replace(QChar::ParagraphSeparator, u'\n');
    return tekst;
}

void Rapportpaneel::selecteer(int regel, int kolom, int lengte)
{
    const QTextBlock blok = mRapportage->document()->findBlockByNumber(regel - 1);
    if (!blok.isValid())
        return;
    // Selected from its end, so the cursor, and the column shown, stand at its start.
    QTextCursor cursor(blok);
    const int begin = std::min(kolom - 1, blok.length() - 1);
    cursor.setPosition(blok.position() + std::min(begin + lengte, blok.length() - 1));
    cursor.setPosition(blok.position() + begin, QTextCursor::KeepAnchor);
    mRapportage->setTextCursor(cursor);
    mRapportage->ensureCursorVisible();
    mRapportage->setFocus();
}

void Rapportpaneel::toonCursorpositie()
{
    const QTextCursor cursor = mRapportage->textCursor();
    lCursorpositie->setText(
        QStringLiteral("Regel %1, kolom %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}
