// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// FIDE's combined list of every player, standard, rapid and blitz.
inline constexpr QStringView Fidelijstadres = u"https://ratings.fide.com/download/players_list.zip";

// The rating lists the program knows, with everything about each in one table.
// The program state keeps the director's choice as its code, Ratingsoort
// ('K', ...; '?' or null for none); Ratinglijstsoort is always one of the six.
enum class Ratinglijstsoort { Klassiek, Rapid, Snel, FideKlassiek, FideRapid, FideSnel };

struct Ratingsoortgegevens
{
    Ratinglijstsoort soort;
    QChar code; // as the program state keeps the choice: 'K', 'R', 'S'; FIDE 'F', 'Q', 'B'
    QString naam; // the entry of the step-1 list: "KNSB Klassiek"
    // The list: its file in LIJSTEN ("KLASSIEK.csv"), its key in the settings
    // file's [Ratinglijst] and where it is downloaded: a path below the
    // federation's server, or FIDE's own address. The three FIDE kinds share
    // FIDE's one list and its key; each has a list of its own in LIJSTEN, made
    // from that one.
    QString lijstbestand;
    QString sleutel;
    QString standaardpad; // where the list was published; not its date
};

// Every kind, in the order the step-1 list offers them; the FIDE kinds in the
// order of the rating columns of FIDE's list (standard, rapid, blitz).
const QList<Ratingsoortgegevens> &Ratingsoorten();

// The kind whose code is code; null for any other character ('?', no choice).
const Ratingsoortgegevens *RatingsoortMetCode(QChar code);

// Whether code is one of the FIDE kinds (one FIDE list, a rating column each).
bool IsFidesoort(QChar code);

// Whether code is a kind with a list, KNSB or FIDE: the only ones steps 2 and 9 can use.
bool HeeftBondslijst(QChar code);
