// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Helppaneel.h"

#include "Bouwstenen.h"
#include "Lettertypen.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

// Builds the guide panel hidden and at a fixed place, with a placeholder in its text box. vul()
// only stores the lines; toon() lays them out if that is still to be done, then shows the panel.
// OK and Esc both end in okGeklikt(), and closing the panel is left to its receiver.
Helppaneel::Helppaneel(QWidget *ouder)
    : QWidget(ouder)
{
    setObjectName(QStringLiteral("pHelp"));
    setGeometry(240, 0, 300, 801);
    setAccessibleName(QStringLiteral("Korte handleiding"));
    Kleur(this, Paneelkleur());
    bHelpOK = Knop(this, "bHelpOK", QStringLiteral("OK"), 216, 9, 75);
    mHelp = Maak<QPlainTextEdit>(this, "mHelp", 15, 40, 274, 753);
    mHelp->setReadOnly(true);
    mHelp->setAccessibleName(QStringLiteral("Tekst van de korte handleiding"));
    mHelp->setFont(Venstertype(13));
    mHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mHelp->setPlainText(QStringLiteral("mHelp"));
    connect(bHelpOK, &QPushButton::clicked, this, &Helppaneel::okGeklikt);
    hide();
}

void Helppaneel::vul(const QStringList &regels)
{
    m_regels = regels;
    // New lines given while the guide is open appear only at the next toon().
    m_gevuld = false;
}

void Helppaneel::toon()
{
    if (!m_gevuld) {
        mHelp->setPlainText(m_regels.join(u'\n'));
        m_gevuld = true;
    }
    show();
    bHelpOK->setFocus(Qt::OtherFocusReason);
}

void Helppaneel::keyPressEvent(QKeyEvent *gebeurtenis)
{
    if (gebeurtenis->key() == Qt::Key_Escape && gebeurtenis->modifiers() == Qt::NoModifier) {
        bHelpOK->click();
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}

void Helppaneel::pasMaatAan(QSize extra)
{
    // Counted from the constructor's sizes, not the current ones, so repeated calls do not add up:
    // an extra of 100 by 50 always gives 400 by 851.
    resize(QSize(300, 801) + extra);
    mHelp->resize(QSize(274, 753) + extra);
}
