// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QList>
#include <QString>

// The rating lists the program knows, with everything about each in one table.
enum class Ratingsoort { Klassiek, Rapid, Snel, Fide };

struct Ratingsoortgegevens
{
    Ratingsoort soort;
    QChar code; // as the program state keeps the choice: 'K', 'R', 'S', 'F'
    QString naam; // the entry of the step-1 list: "KNSB Klassiek"
    // The federation's list: its file in LIJSTEN ("KLASSIEK.csv"), its key in
    // the settings file's [Ratinglijst] and its path below the federation's
    // server. All empty for a kind without a federation list (FIDE).
    QString lijstbestand;
    QString sleutel;
    QString standaardpad; // where the list was published; not its date
};

// Every kind, in the order the step-1 list offers them.
const QList<Ratingsoortgegevens> &Ratingsoorten();

// The kind whose code is code; null for any other character ('?', no choice).
const Ratingsoortgegevens *RatingsoortMetCode(QChar code);

// Whether code is a kind with a federation list, the only ones steps 2 and 9 can use.
bool HeeftBondslijst(QChar code);
