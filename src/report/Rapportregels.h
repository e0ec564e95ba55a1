// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Rapportinhoud.h"

#include <QString>
#include <QStringList>

// The report lines: twelve header lines from the tournament's details, the
// round-dates line, and one "001" line per player, player 1 first, with the
// entries of the chosen rounds Toernooi.Rmin..Rmax.
QStringList VulRapportage(const Rapportinhoud &rapport);

// The text the report box shows: every line followed by a line end.
QString Rapporttekst(const QStringList &regels);
