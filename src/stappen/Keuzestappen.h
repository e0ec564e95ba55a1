// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Ratingsoort.h"
#include "text/Melding.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

struct Programmatoestand;

// The choices of steps 1 and 5 to 7. A list's choice comes as the chosen
// entry's position, or -1 when the user typed text that is no entry.

// Step 1: Ratingsoort becomes the chosen kind's code (see Ratingsoorten), or
// '?' when the user typed text that is no entry. Nothing to show.
Meldingen KiesRatingsoort(Programmatoestand &toestand, std::optional<Ratinglijstsoort> soort);

// What steps 6 and 7 offer and show for a tournament: its rounds, and the
// first and last round in force where it has them.
struct Rondekeuze
{
    QList<int> rondes;
    std::optional<int> beginronde;
    std::optional<int> eindronde;
};

// Step 5: the tournament at positie, with the name its entry shows. Sets
// Toernooinr, Toernooi.Nr (the list position as a digit) and Toernooi.Naam,
// and returns the rounds the tournament offers. The confirmed details stay,
// and so do the chosen rounds where the tournament has them; a round it does
// not have is no longer chosen (0), so that step 9 asks for it.
Rondekeuze KiesToernooi(Programmatoestand &toestand, int positie, const QString &naam);

// An entry of the lists of steps 6 and 7: "Ronde 3".
QString Rondetekst(int ronde);

// Steps 6 and 7: the round of the chosen entry; typed text that is no entry
// chooses no round (0). Nothing to show: the last round is held to it when chosen.
Meldingen KiesBeginronde(Programmatoestand &toestand, std::optional<int> ronde);
// The last round may not lie below the first: Rmax stays, and the message says so.
Meldingen KiesEindronde(Programmatoestand &toestand, std::optional<int> ronde);

// Whether ronde is one of the rounds the chosen tournament has.
bool HeeftRonde(const Programmatoestand &toestand, int ronde);
