// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Rapportinhoud.h"

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

// One thing in an edited report that the rating officer would read wrongly:
// where it stands, so the window can select it, and what it is, in Dutch.
struct Rapportfout
{
    int regel; // in the text as split on "\n", counted from 1
    int kolom; // the first column of the field or entry concerned, counted from 1
    // Its number of characters; 0 where nothing stands: no count after "062 ",
    // or a header line missing altogether, which is named at line 1, column 1.
    int lengte;
    QString tekst; // "Speler 1 (De Wit, Jan), ronde 3: wint van speler 3, maar speler 3 wint ook van speler 1."

    bool operator==(const Rapportfout &) const = default;
};

QDebug operator<<(QDebug debug, const Rapportfout &fout);

// All faults of the edited report tekst, in text order: every player line
// (first non-blank characters "001") field by field, the player count of the
// "062" line, the round dates of the "132" line, the tournament's dates in the
// "042" and "052" lines, every character the file cannot hold, and whether the
// cross-table agrees with itself (every game entered on both sides, with the
// other colour and the matching result). gemaakt are the lines the writer
// made (VulRapportage) for the rounds rmin..rmax. Every line is held to the
// columns and the cross-table, the writer's own too, and every line must be a
// report line (ControleerRegelvormen). FIDE's report (vorm) holds its player
// lines to FIDE's columns, its characters to ASCII, and its points and ranks
// to the cross-table (ControleerPunten).
QList<Rapportfout> ControleerRapport(const QString &tekst, const QStringList &gemaakt, int rmin, int rmax,
                                     Rapportvorm vorm = Rapportvorm::Bond);
