// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Records.h"

#include <QDebug>
#include <QList>
#include <QString>

// The report the kind chosen in step 1 asks for: the federation's, with its
// own numbers and ratings, or FIDE's Tournament Report File with FIDE's
// numbers, ratings, points and ranks. Its file and its check follow it.
enum class Rapportvorm { Bond, Fide };

// The report as step 9 made it and the search dialog completed it: what the
// report panel shows, what the check before saving compares an edited report
// with, and what the search dialog offers to change. One value, so that none
// of them rebuilds the report from the tables.
struct Rapportinhoud
{
    TToernooi Toernooi; // the details, the chosen rounds Rmin..Rmax, Nspelers
    QString Regel132;
    QList<TSpeler> Spelers; // player 1 first, each with the entries of Rmin..Rmax
    Rapportvorm Vorm = Rapportvorm::Bond;

    bool operator==(const Rapportinhoud &) const = default;
};

QDebug operator<<(QDebug debug, const Rapportinhoud &rapport);
