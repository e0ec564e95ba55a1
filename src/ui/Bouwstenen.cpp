// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bouwstenen.h"

#include "Enterknop.h"
#include "Focuslijst.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Makes the controls that the window and its dialogs are built from, and sets their colours and
// sizes. Maak creates, names and places a control, and the functions here add what its kind needs;
// Label builds on Tekstlabel, so both show plain text. A control belongs to the parent it is
// given.
QPushButton *Knop(QWidget *ouder, const char *naam, const QString &tekst, int links, int boven, int breedte)
{
    auto *knop = Maak<Enterknop>(ouder, naam, links, boven, breedte, 25);
    knop->setText(tekst);
    knop->setAccessibleName(tekst);
    return knop;
}

QComboBox *Keuzelijst(QWidget *ouder, const char *naam, int boven, const QString &prompt)
{
    auto *lijst = Maak<Focuslijst>(ouder, naam, 32, boven, 169, 23);
    lijst->setAccessibleName(prompt);
    // Comes before setCompleter: a list gets its input line, and a completer with it, only by
    // becoming editable.
    lijst->setEditable(true);
    lijst->setInsertPolicy(QComboBox::NoInsert);
    lijst->setCompleter(nullptr);
    return lijst;
}

QLabel *Tekstlabel(const QString &tekst, QWidget *ouder)
{
    auto *label = new QLabel(ouder);
    // Set before the text, so that the text is never examined for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(tekst);
    return label;
}

QLabel *Label(QWidget *ouder, const char *naam, int links, int boven, int breedte, int hoogte)
{
    QLabel *label = Tekstlabel({}, ouder);
    label->setObjectName(QLatin1StringView(naam));
    label->setGeometry(links, boven, breedte, hoogte);
    return label;
}

QColor Paneelkleur()
{
    return {185, 209, 234};
}

QColor Waarschuwingskleur()
{
    return {176, 64, 0};
}

// A free area of 1024 by 768 leaves 1008 by 720, so a wish of 900 by 800 becomes 900 by 720.
// Without a screen the dialog stays as it was.
void PasInScherm(QWidget *dialoog, QSize gewenst)
{
    const QScreen *scherm = dialoog->screen() ? dialoog->screen() : QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    // Room for the window manager's title bar and borders.
    const QSize ruimte = scherm->availableGeometry().size().shrunkBy({8, 40, 8, 8});
    dialoog->setMaximumSize(ruimte);
    dialoog->resize(gewenst.boundedTo(ruimte));
}

void Kleur(QWidget *widget, const QColor &kleur)
{
    // A child widget does not paint its own background by default, so the palette alone would show
    // nothing.
    widget->setAutoFillBackground(true);
    QPalette palet = widget->palette();
    palet.setColor(QPalette::Window, kleur);
    widget->setPalette(palet);
}
