// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Programmatoestand;

// The tables of the program state filled from toestand.Rapport: the players'
// slots, Regel132 and Toernooi.Nspelers.
void BewaarRapportInTabellen(Programmatoestand &toestand);
