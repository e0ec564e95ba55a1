// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Grenzen.h"
#include "state/Records.h"
#include "state/Tabel.h"

#include <QString>
#include <QStringList>

// The report lines: twelve header lines from the tournament's details, the
// round-dates line, and one "001" line per player 1..toernooi.Nspelers with
// the entries of the chosen rounds toernooi.Rmin..Rmax.
QStringList VulRapportage(const TToernooi &toernooi, const QString &Regel132,
                          const Tabel<TSpeler, 1, MaxNspelers> &Spelerslijst);

// The text the report box shows: every line followed by a line end.
QString Rapporttekst(const QStringList &regels);
