// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;

// The window's controls are placed at fixed pixel positions, each with the
// object name the tests and the guide refer to.

template<typename T> T *Maak(QWidget *ouder, const char *naam, int links, int boven, int breedte, int hoogte)
{
    auto *widget = new T(ouder);
    widget->setObjectName(QLatin1StringView(naam));
    widget->setGeometry(links, boven, breedte, hoogte);
    return widget;
}

QPushButton *Knop(QWidget *ouder, const char *naam, const QString &tekst, int links, int boven, int breedte);

// An editable drop-down list of the step column; typed text is never added as an entry.
QComboBox *Keuzelijst(QWidget *ouder, const char *naam, int boven);

// The light blue of an active title bar's gradient, behind the three overlay panels.
QColor Paneelkleur();

// Text that asks for attention: a dark orange, readable on the tooltip yellow.
QColor Waarschuwingskleur();

// Gives widget a background of its own in kleur.
void Kleur(QWidget *widget, const QColor &kleur);
