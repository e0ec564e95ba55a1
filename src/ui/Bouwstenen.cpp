// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bouwstenen.h"

#include <QComboBox>
#include <QPushButton>

QPushButton *Knop(QWidget *ouder, const char *naam, const QString &tekst, int links, int boven, int breedte)
{
    auto *knop = Maak<QPushButton>(ouder, naam, links, boven, breedte, 25);
    knop->setText(tekst);
    return knop;
}

QComboBox *Keuzelijst(QWidget *ouder, const char *naam, int boven)
{
    auto *lijst = Maak<QComboBox>(ouder, naam, 32, boven, 169, 23);
    lijst->setEditable(true);
    lijst->setInsertPolicy(QComboBox::NoInsert);
    lijst->setCompleter(nullptr);
    return lijst;
}

QColor Paneelkleur()
{
    return {185, 209, 234};
}

QColor Waarschuwingskleur()
{
    return {176, 64, 0};
}

void Kleur(QWidget *widget, const QColor &kleur)
{
    widget->setAutoFillBackground(true);
    QPalette palet = widget->palette();
    palet.setColor(QPalette::Window, kleur);
    widget->setPalette(palet);
}
