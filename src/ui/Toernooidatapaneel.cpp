// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Toernooidatapaneel.h"

#include "Bouwstenen.h"
#include "Toernooidatarooster.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Row 0 and column 0 are headings: shown like a header, never edited.
QTableWidgetItem *Kopcel(const QString &tekst, const QPalette &palet)
{
    auto *cel = new QTableWidgetItem(tekst);
    cel->setFlags(Qt::ItemIsEnabled);
    cel->setBackground(palet.button());
    return cel;
}

} // namespace

Toernooidatapaneel::Toernooidatapaneel(QWidget *ouder)
    : QWidget(ouder)
{
    setObjectName(QStringLiteral("pToernooidata"));
    setGeometry(240, -5, 300, 801);
    setAccessibleName(QStringLiteral("Toernooigegevens"));
    Kleur(this, Paneelkleur());
    bToernooidataAnnuleren = Knop(this, "bToernooidataAnnuleren", QStringLiteral("Annuleren"), 15, 9, 75);
    bToernooidataOK = Knop(this, "bToernooidataOK", QStringLiteral("OK"), 215, 9, 75);
    sgToernooidata = Maak<Toernooidatarooster>(this, "sgToernooidata", 15, 40, 275, 257);
    sgToernooidata->setAccessibleName(QStringLiteral("Toernooigegevens die de webpagina's niet geven"));
    sgToernooidata->setRowCount(10);
    sgToernooidata->setColumnCount(2);
    sgToernooidata->horizontalHeader()->hide();
    sgToernooidata->verticalHeader()->hide();
    sgToernooidata->horizontalHeader()->setDefaultSectionSize(100);
    sgToernooidata->verticalHeader()->setDefaultSectionSize(24);
    sgToernooidata->setShowGrid(true);
    // A click leaves the focus in the grid, where it goes back after a box.
    bToernooidataAnnuleren->setFocusPolicy(Qt::TabFocus);
    bToernooidataOK->setFocusPolicy(Qt::TabFocus);
    // The grid, then the buttons, as they are read.
    setTabOrder(sgToernooidata, bToernooidataOK);
    setTabOrder(bToernooidataOK, bToernooidataAnnuleren);
    connect(bToernooidataOK, &QPushButton::clicked, this, &Toernooidatapaneel::okGeklikt);
    connect(sgToernooidata, &Toernooidatarooster::bevestigen, bToernooidataOK, &QPushButton::click);
    connect(bToernooidataAnnuleren, &QPushButton::clicked, this, &Toernooidatapaneel::annulerenGeklikt);
    hide();
}

void Toernooidatapaneel::vul(const QStringList &labels, const QStringList &waarden)
{
    sgToernooidata->setColumnWidth(1, 150);
    sgToernooidata->setItem(0, 0, Kopcel(QStringLiteral("ITEM"), palette()));
    sgToernooidata->setItem(0, 1, Kopcel(QStringLiteral("WAARDE"), palette()));
    for (int rij = 1; rij <= labels.size(); ++rij) {
        sgToernooidata->setItem(rij, 0, Kopcel(labels[rij - 1], palette()));
        sgToernooidata->setItem(rij, 1, new QTableWidgetItem(waarden.value(rij - 1)));
    }
}

void Toernooidatapaneel::keyPressEvent(QKeyEvent *gebeurtenis)
{
    // Esc as "Annuleren"; in a cell being edited it first undoes that cell's typing.
    if (gebeurtenis->key() == Qt::Key_Escape && gebeurtenis->modifiers() == Qt::NoModifier) {
        bToernooidataAnnuleren->click();
        return;
    }
    QWidget::keyPressEvent(gebeurtenis);
}

void Toernooidatapaneel::focusOpRooster()
{
    sgToernooidata->setFocus();
    if (!sgToernooidata->currentIndex().isValid())
        sgToernooidata->setCurrentCell(1, 1);
}

QStringList Toernooidatapaneel::waarden()
{
    // Moving the current cell away hands an open cell editor's text to the
    // grid, so a value still being typed counts as well.
    sgToernooidata->setCurrentItem(nullptr);
    QStringList waarden;
    for (int rij = 1; rij < sgToernooidata->rowCount(); ++rij) {
        const QTableWidgetItem *waarde = sgToernooidata->item(rij, 1);
        waarden.append(waarde ? waarde->text() : QString());
    }
    return waarden;
}
