// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportpaneel.h"

#include "Bouwstenen.h"
#include "Lettertypen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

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
    // What was added to the design stands right of the panel's first 300
    // pixels, which the guide or the details cover when open. Before the
    // design's save: a copy under a name of the director's choosing.
    bRapportageOpslaanAls = Knop(this, "bRapportageOpslaanAls", QStringLiteral("Opslaan als\u2026"), 306, 9, 90);
    // In the gap between the design's two buttons: the search dialog at any time.
    bSpelerszoeken = Knop(this, "bSpelerszoeken", QStringLiteral("Spelers zoeken\u2026"), 530, 9, 110);
    mRapportage = Maak<QPlainTextEdit>(this, "mRapportage", 7, 40, 822, 753);
    mRapportage->setFont(Rapporttype(12));
    mRapportage->setAccessibleName(QStringLiteral("Tekst van de ratingrapportage"));
    mRapportage->setLineWrapMode(QPlainTextEdit::NoWrap);
    mRapportage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mRapportage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A file dropped on the report is the window's (a list to read in,
    // anything else refused with its reason); the box would put its address
    // into the report as a line of text.
    mRapportage->setAcceptDrops(false);
    mRapportage->viewport()->setAcceptDrops(false);
    // Where the cursor stands, so a place a message names can be found.
    // Two lines where one does not fit.
    lCursorpositie = Label(this, "lCursorpositie", 648, 5, 97, 30);
    lCursorpositie->setWordWrap(true);
    lCursorpositie->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lCursorpositie->setAccessibleName(QStringLiteral("Plaats van de cursor in het rapport"));
    connect(mRapportage, &QPlainTextEdit::cursorPositionChanged, this, &Rapportpaneel::toonCursorpositie);
    connect(mRapportage, &QPlainTextEdit::modificationChanged, this, &Rapportpaneel::gewijzigdVeranderd);
    // Tab goes on to the next control, as everywhere in the window; a tab
    // character has no place in the report's columns.
    mRapportage->setTabChangesFocus(true);
    toonCursorpositie();
    // A click leaves the focus in the report, so what is typed after a box lands there.
    for (QPushButton *knop : {bRapportageOpslaan, bRapportageOpslaanAls, bSpelerszoeken, bRapportageOK})
        knop->setFocusPolicy(Qt::TabFocus);
    connect(bRapportageOpslaan, &QPushButton::clicked, this, &Rapportpaneel::opslaanGeklikt);
    connect(bRapportageOpslaanAls, &QPushButton::clicked, this, &Rapportpaneel::opslaanAlsGeklikt);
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
    markeerOpgeslagen();
}

bool Rapportpaneel::gewijzigd() const
{
    return mRapportage->document()->isModified();
}

void Rapportpaneel::markeerOpgeslagen()
{
    mRapportage->document()->setModified(false);
}

QString Rapportpaneel::tekst() const
{
    // Not toPlainText(): that makes a non-breaking space a plain one, and the
    // file must hold exactly what the box shows. Blocks are the text's lines,
    // and so is a line break typed with Shift+Enter. One character each, so a
    // position in the text is one in the document.
    QString tekst = mRapportage->document()->toRawText();
    tekst.replace(QChar::ParagraphSeparator, u'\n');
    tekst.replace(QChar::LineSeparator, u'\n');
    return tekst;
}

void Rapportpaneel::selecteer(int regel, int kolom, int lengte)
{
    // Lines as the check counts them, which a Shift+Enter break inside a block ends too.
    const QString inhoud = tekst();
    qsizetype begin = 0;
    for (int r = 1; r < regel; ++r) {
        const qsizetype einde = inhoud.indexOf(u'\n', begin);
        if (einde < 0)
            return;
        begin = einde + 1;
    }
    qsizetype einde = inhoud.indexOf(u'\n', begin);
    if (einde < 0)
        einde = inhoud.size();
    // Selected from its end, so the cursor, and the column shown, stand at its start.
    const qsizetype van = std::min(begin + kolom - 1, einde);
    QTextCursor cursor(mRapportage->document());
    cursor.setPosition(int(std::min(van + lengte, einde)));
    cursor.setPosition(int(van), QTextCursor::KeepAnchor);
    mRapportage->setTextCursor(cursor);
    mRapportage->ensureCursorVisible();
    mRapportage->setFocus();
}

void Rapportpaneel::pasMaatAan(QSize extra)
{
    resize(QSize(850, 801) + extra);
    mRapportage->resize(QSize(822, 753) + extra);
}

void Rapportpaneel::toonCursorpositie()
{
    const int positie = mRapportage->textCursor().position();
    const QString voor = tekst().left(positie);
    const qsizetype regelbegin = voor.lastIndexOf(u'\n') + 1;
    lCursorpositie->setText(
        QStringLiteral("Regel %1, kolom %2").arg(voor.count(u'\n') + 1).arg(positie - regelbegin + 1));
}
