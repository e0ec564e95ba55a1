// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Grenzen.h"
#include "Tabel.h"

#include <QChar>
#include <QDebug>
#include <QString>

// One tournament: the current one (Toernooi) or one found in the web-pages folder.
// In a list entry Rmin/Rmax are the rounds found; in Toernooi the rounds chosen.
struct TToernooi
{
    // Two things, by where the record stands. In a Toernooienlijst entry: the
    // character the tournament's pages are named by, the '3' of "C3Index.htm"
    // (Paginateken). In Toernooi: the chosen entry's position in that list as
    // a digit, '1' for the first (Positieteken), whatever its pages carry.
    QChar Nr;
    QString Naam;
    QString Plaats;
    QString Federatie;
    QString Begindatum;
    QString Einddatum;
    QString Indeling;
    QString Arbiter;
    QString Speeltempo;
    int Rmin = 0;
    int Rmax = 0;
    int Nspelers = 0;

    bool operator==(const TToernooi &) const = default;
};

// One player of the report. Scores[R] is the ten-character cross-table entry of round R.
struct TSpeler
{
    QString ID;
    QString Naam;
    QString Rating;
    QString GebJaar;
    Tabel<QString, 1, MaxNronden> Scores{"Scores"};
    // From the FIDE list, for the FIDE report; empty with a federation list.
    QString Geslacht; // "m" or "w"
    QString Titel; // "GM", "WFM", ...
    QString Federatie; // the player's own: "NED", "BEL", ...

    bool operator==(const TSpeler &) const = default;
};

// Toernooi.Nr for the entry at positie in Toernooienlijst; '0' for none chosen.
inline QChar Positieteken(int positie)
{
    return QChar(u'0' + positie);
}

QDebug operator<<(QDebug debug, const TToernooi &toernooi);
QDebug operator<<(QDebug debug, const TSpeler &speler);
