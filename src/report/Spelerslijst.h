#pragma once

struct Programmatoestand;

// Numbers the players of rounds Toernooi.Rmin..Rmax in order of first appearance,
// gives each a ten-character cross-table entry per chosen round and builds
// Regel132. Nsp and Toernooi.Nspelers receive the number of players. Throws
// Bereikfout when the rounds hold more than MaxNspelers players.
void VulSpelerslijst(Programmatoestand &toestand, int &Nsp);
