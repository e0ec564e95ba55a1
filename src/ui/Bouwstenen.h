// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The window's controls are placed at fixed pixel positions, each with the
// object name the tests and the guide refer to, and a name a screen reader
// reads out: a button's caption, a list's prompt.

template<typename T> T *Maak(QWidget *ouder, const char *naam, int links, int boven, int breedte, int hoogte)
{
    auto *widget = new T(ouder);
    widget->setObjectName(QLatin1StringView(naam));
    widget->setGeometry(links, boven, breedte, hoogte);
    return widget;
}

// A button that Enter presses as well as Space.
QPushButton *Knop(QWidget *ouder, const char *naam, const QString &tekst, int links, int boven, int breedte);

// An editable drop-down list of the step column; typed text is never added as
// an entry, and the wheel changes its choice only once it has the focus.
QComboBox *Keuzelijst(QWidget *ouder, const char *naam, int boven, const QString &prompt);

// A label that shows tekst as it stands. Every label of the program is made
// here: names and paths come from pages, archives and lists, and Qt would take
// a text that looks like markup as rich text and load whatever an <img> names.
QLabel *Tekstlabel(const QString &tekst, QWidget *ouder = nullptr);
// The same, placed like the other controls of the design.
QLabel *Label(QWidget *ouder, const char *naam, int links, int boven, int breedte, int hoogte);

// The light blue of an active title bar's gradient, behind the three overlay panels.
QColor Paneelkleur();

// Text that asks for attention: a dark orange, readable on the tooltip yellow.
QColor Waarschuwingskleur();

// Gives a dialog of ours the size gewenst, or what of it the screen's free
// area holds, and keeps it from growing beyond that area.
void PasInScherm(QWidget *dialoog, QSize gewenst);

// Gives widget a background of its own in kleur.
void Kleur(QWidget *widget, const QColor &kleur);
