// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Grenzen.h"
#include "Rapportinhoud.h"
#include "Records.h"
#include "Tabel.h"
#include "Uitslagentabel.h"

#include <QChar>
#include <QString>

// All working data of one run. The window owns the single instance; every step
// reads and overwrites it, and nothing of it is saved between runs.
struct Programmatoestand
{
    QString ProgramDir; // absolute folder at start-up; base of LIJSTEN and DATA
    QString WebsiteDir; // web-pages folder last chosen; emptied by a cancelled choice and by step 3
    // The folder the results pages are read from: the one last confirmed in
    // step 4. A cancelled choice and step 3 empty WebsiteDir but keep this,
    // so a report with the earlier tournament choice still finds its pages.
    QString Paginamap;
    QString ZIPnaam; // ZIP of web pages last chosen
    QChar Ratingsoort; // 'K', 'R', 'S', FIDE 'F', 'Q', 'B', '?' or no choice yet (null)
    TToernooi Toernooi; // the current tournament
    int Toernooinr = 0; // position of the chosen tournament in Toernooienlijst; 0 = none
    int Ntoernooien = 0; // tournaments found by the last scan
    bool VoorbereidingenOK = false;
    // The last report made: its players (numbered from 1 in the report,
    // at index 0 here) and its round-dates line "132" are kept here only;
    // Toernooi.Nspelers is their count.
    Rapportinhoud Rapport;

    Tabel<TToernooi, 1, MaxNtoernooien> Toernooienlijst{"Toernooienlijst"};
    Tabel<QString, 1, MaxNbestanden> Bestandenlijst{"Bestandenlijst"};
    Uitslagentabel Uitslagenlijst;
};

// The character the chosen tournament's pages are named by ("C3R1Uitslagen.htm"):
// the Nr of its entry in Toernooienlijst, which need not be Toernooi.Nr, the
// entry's position (a folder may hold tournaments 2 and 3 only).
inline QChar Paginateken(const Programmatoestand &toestand)
{
    return toestand.Toernooienlijst[toestand.Toernooinr].Nr;
}
