// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"

#include <QString>
#include <QStringList>

struct Programmatoestand;

// Step 8: the tournament details the pages do not give, as rows 1..9 of the
// details grid. Row 1 shows the tournament's own number, the character its
// list entry and page names carry, and is never taken over.
QStringList ToernooidataLabels();
QStringList ToernooidataBeginwaarden(const Programmatoestand &toestand);

// Before the values of rows 1..9 are taken over: a start or end date more
// than a year from the dates of the chosen rounds (read from their pages, or
// else those of the last report) asks whether it is meant. Its first answer
// takes the values over; nothing to ask when no round's date is known.
Meldingen Toernooidatavraag(const Programmatoestand &toestand, const QStringList &waarden);

// Takes the values of rows 1..9 over into Toernooi, checking rows 2..9 in
// order: an empty value, or a federation code that is not three characters,
// stops there with its message, the rows before it already copied, and
// VoorbereidingenOK stays false. Otherwise all rows were taken over and
// VoorbereidingenOK is set; the details are free text, so a date that the
// report's save will refuse is taken over as typed and named in a box. With
// rapportGetoond, a report made from other details says it must be made again.
Meldingen NeemToernooidataOver(Programmatoestand &toestand, const QStringList &waarden, bool rapportGetoond = false);
