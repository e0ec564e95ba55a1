// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportregels.h"
#include "state/Rapportinhoud.h"

#include <QList>
#include <QStringList>

// FIDE's Tournament Report File: the federation's header lines with "062"
// the number of players and "072" the number with a FIDE rating, the
// round-dates line, "142" the number of rounds reported, and one "001" line
// per player in FIDE's columns (Spelervelden): sex, title, name, FIDE
// rating, the player's own federation (the tournament's for a player without
// one), FIDE number, birth year, points and rank from the cross-table
// (Puntentelling), and the entries of the chosen rounds as the cross-table
// holds them. Every text goes through FideSchrijfwijze: the file is plain
// ASCII, as every reader of it takes. A value that does not fit its columns
// is left blank, as the federation's report does (the verliezen). Its tekst
// is VulRapportage's to fill.
Gemaaktrapport VulFiderapportage(const Rapportinhoud &rapport);
