// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spelerkolommen.h"
#include "state/Rapportinhoud.h"

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

// A player whose line lost something to its columns, for the director to fill by hand.
struct Kolomverlies
{
    int nummer;
    QString naam; // in full
    QStringList wat; // "de naam is ingekort tot 33 tekens", "de rating 12345 is weggelaten"

    bool operator==(const Kolomverlies &) const = default;
};

QDebug operator<<(QDebug debug, const Kolomverlies &verlies);

// A report as made, once: what the report box shows, and what the check
// before saving compares an edited text with (ControleerRapport).
struct Gemaaktrapport
{
    QStringList regels;
    QString tekst; // Rapporttekst(regels)
    QList<Kolomverlies> verliezen; // the players whose line lost something to its columns, player 1 first
};

// The report lines: twelve header lines from the tournament's details, the
// round-dates line, and one "001" line per player, player 1 first, with the
// entries of the chosen rounds Toernooi.Rmin..Rmax. Every field of a player
// line stands at its width, whatever its value, so that every later field
// keeps its column (Spelerkolommen): a name longer than MaxNaambreedte is cut,
// an empty rating, number or birth year is blanks, a federation number of
// eight to eleven digits takes the number field up to column 68, and a value
// that is no number or does not fit its columns is left blank (verliezen
// names them). FIDE's report (rapport.Vorm) is VulFiderapportage's.
Gemaaktrapport VulRapportage(const Rapportinhoud &rapport);

// The text the report box shows: every line followed by a line end.
QString Rapporttekst(const QStringList &regels);
