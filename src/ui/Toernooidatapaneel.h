// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class Toernooidatarooster;

// The details panel pToernooidata: a two-column grid of items and values,
// with "Annuleren" and "OK"; Esc is "Annuleren".
class Toernooidatapaneel : public QWidget
{
    Q_OBJECT

public:
    explicit Toernooidatapaneel(QWidget *ouder);

    // Fills the grid: the header row, then rows 1..9 with labels and values.
    void vul(const QStringList &labels, const QStringList &waarden);
    // The values of rows 1..9, a value still being typed included.
    QStringList waarden();
    // The keyboard in the grid, on its current cell or else the first value.
    void focusOpRooster();

Q_SIGNALS:
    void okGeklikt();
    void annulerenGeklikt();

protected:
    void keyPressEvent(QKeyEvent *gebeurtenis) override;

private:
    QPushButton *bToernooidataAnnuleren;
    QPushButton *bToernooidataOK;
    Toernooidatarooster *sgToernooidata;
};
