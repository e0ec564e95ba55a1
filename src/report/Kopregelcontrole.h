// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"

#include <QList>
#include <QString>

// A header line of the report and where it stands.
struct Kopregel
{
    int regel;
    QString tekst;
    bool zoalsGemaakt;
};

// The "062" lines: each names the number of player lines, spelerregels.
QList<Rapportfout> ControleerSpelersaantal(const QList<Kopregel> &regels, qsizetype spelerregels);
// FIDE's report: the "072" lines name the player lines with a rating, the
// "142" lines the number of rounds reported.
QList<Rapportfout> ControleerBeoordeelden(const QList<Kopregel> &regels, qsizetype metRating);
QList<Rapportfout> ControleerRondenaantal(const QList<Kopregel> &regels, int rondes);

// The "132" lines: the date of the k-th chosen round (rmin + k - 1) in
// columns 92 + 10 (k - 1) to 99 + 10 (k - 1), blanks between the dates. A
// round without games (gespeeld false) may go without a date, as the writer
// leaves it. A line as the writer made it is not held to the columns; a
// round with games still needs its date there.
QList<Rapportfout> ControleerRondedatums(const QList<Kopregel> &regels, int rmin, const QList<bool> &gespeeld);

// The "042" and "052" lines: a date of start or end, when there is one, as
// JJJJ/MM/DD (2024/03/12), the form the rating officer reads. The details are
// typed as free text, and "12-03-2024" is how a director writes a date.
QList<Rapportfout> ControleerKopdatums(const QList<Kopregel> &regels);
// Whether waarde is a date as those lines want it: JJJJ/MM/DD, a day that exists.
bool IsKopdatum(QStringView waarde);
