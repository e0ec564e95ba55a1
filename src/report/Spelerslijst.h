// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Partij.h"
#include "state/Rapportinhoud.h"
#include "state/Records.h"
#include "text/Resultaat.h"

// The report's players, its "132" line and their count (Toernooi.Nspelers),
// made from the games of rounds rmin..rmax; of Toernooi only the rounds and
// the count are set, the details are the caller's. The players come first to
// last in order of first appearance, each with the blank ID, Rating and
// GebJaar of a player not yet looked up and a ten-character entry per chosen
// round. Fails when the rounds hold more than MaxNspelers players: the report
// has no room for them.
// The federation's report passes over a row with one player and leaves a
// round without a game blank. FIDE's report numbers the player of such a row
// too and writes it as a bye with the point the page gives it: "0000 - U"
// for a whole one (a bye given by the pairing), "0000 - H" for half, "0000 -
// Z" for none; a round without a game, a result it cannot read and a game
// against himself (the same name twice) are "0000 - Z", for FIDE's readers
// take no player as his own opponent.
Resultaat<Rapportinhoud> VulSpelerslijst(const Rondepartijen &rondes, int rmin, int rmax,
                                         Rapportvorm vorm = Rapportvorm::Bond);
