// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Melding.h"

#include <QString>
#include <QStringList>

struct Programmatoestand;

// Step 8: the tournament details the pages do not give, as rows 1..9 of the
// details grid. Row 1 shows the tournament's own number, the character its
// list entry and page names carry, and is never taken over.
QStringList ToernooidataLabels();
QStringList ToernooidataBeginwaarden(const Programmatoestand &toestand);

// Takes the values of rows 1..9 over into Toernooi, checking rows 2..9 in
// order: an empty value, or a federation code that is not three characters,
// stops there with its message, the rows before it already copied. Without a
// message all rows were taken over and VoorbereidingenOK is set.
Meldingen NeemToernooidataOver(Programmatoestand &toestand, const QStringList &waarden);
