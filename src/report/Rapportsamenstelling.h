// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratingopzoeking.h"
#include "state/Partij.h"
#include "state/Rapportinhoud.h"
#include "text/Resultaat.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

// Looks names and numbers up in the rating list (ZoekSpelersInRatinglijst).
using Lijstopzoeker = std::function<Opzoeking(const QSet<QString> &namen, const QSet<QString> &nummers)>;
// The remembered links (name to relatienummer) of the players named.
using Koppelingslezer = std::function<QHash<QString, QString>(const QSet<QString> &namen)>;

struct Samenstelling
{
    Rapportinhoud rapport;
    Opzoekverslag verslag;
};

// The report's content from what step 9 gathered, in one pass and without a
// file of its own: the players of toernooi's rounds Rmin..Rmax in rondes,
// numbered and given their entries and the "132" line (VulSpelerslijst), then
// looked up through zoek, once, with their remembered links from koppelingen
// (ZoekBondsnrsEnratings). Neither is asked when there are no players. Fails
// when the rounds hold more players than a report has room for. vorm is the
// report's, which numbers and enters a bye as it writes one.
Resultaat<Samenstelling> StelRapportSamen(const TToernooi &toernooi, const Rondepartijen &rondes,
                                          const Koppelingslezer &koppelingen, const Lijstopzoeker &zoek,
                                          Rapportvorm vorm = Rapportvorm::Bond);
