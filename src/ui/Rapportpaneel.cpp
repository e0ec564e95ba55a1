// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportpaneel.h"

#include "Bouwstenen.h"
#include "Lettertypen.h"

#include <QPlainTextEdit>
#include <QPushButton>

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
    mRapportage = Maak<QPlainTextEdit>(this, "mRapportage", 7, 40, 822, 753);
    mRapportage->setFont(Rapporttype(12));
    mRapportage->setAccessibleName(QStringLiteral("Tekst van de ratingrapportage"));
    mRapportage->setLineWrapMode(QPlainTextEdit::NoWrap);
    mRapportage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mRapportage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(bRapportageOpslaan, &QPushButton::clicked, this, &Rapportpaneel::opslaanGeklikt);
    connect(bRapportageOK, &QPushButton::clicked, this, &Rapportpaneel::okGeklikt);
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
    return mRapportage->toPlainText();
}
