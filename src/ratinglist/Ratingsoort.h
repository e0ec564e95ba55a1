// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QList>
#include <QString>

// The rating lists the program knows, with everything about each in one table.
enum class Ratingsoort { Klassiek, Rapid, Snel, FideKlassiek, FideRapid, FideSnel };

struct Ratingsoortgegevens
{
    Ratingsoort soort;
    QChar code; // as the program state keeps the choice: 'K', 'R', 'S'; FIDE 'F', 'Q', 'B'
    QString naam; // the entry of the step-1 list: "KNSB Klassiek"
    // The federation's list: its file in LIJSTEN ("KLASSIEK.csv"), its key in
    // the settings file's [Ratinglijst] and its path below the federation's
    // server. All empty for a FIDE kind, whose list is FIDE's own.
    QString lijstbestand;
    QString sleutel;
    QString standaardpad; // where the list was published; not its date
};

// Every kind, in the order the step-1 list offers them.
const QList<Ratingsoortgegevens> &Ratingsoorten();

// The kind whose code is code; null for any other character ('?', no choice).
const Ratingsoortgegevens *RatingsoortMetCode(QChar code);

// Whether code is one of the FIDE kinds (one FIDE list, a rating column each).
bool IsFidesoort(QChar code);

// Whether code is a kind with a federation list, the only ones steps 2 and 9 can use.
bool HeeftBondslijst(QChar code);
