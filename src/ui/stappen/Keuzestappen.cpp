// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Keuzestappen.h"

#include "state/Programmatoestand.h"

namespace {

// The rounds a tournament of the list offers: Rmin..Rmax; none for an empty range.
QList<int> Rondekeuzes(int rmin, int rmax)
{
    QList<int> rondes;
    for (int r = rmin; r <= rmax; ++r)
        rondes.append(r);
    return rondes;
}

} // namespace

void KiesRatingsoort(Programmatoestand &toestand, std::optional<Ratingsoort> soort)
{
    // The enum's value is the index in Ratingsoorten(), so the two must keep the same order; no
    // choice is stored as '?'.
    toestand.Ratingsoort = soort ? Ratingsoorten().at(int(*soort)).code : QChar(u'?');
}

QList<int> KiesToernooi(Programmatoestand &toestand, int positie, const QString &naam)
{
    // Positions count from 0 and tournaments from 1: position 1 gives number 2 and character '2',
    // while -1 gives 0, no tournament.
    const int t = positie + 1;
    toestand.Toernooinr = t;
    toestand.Toernooi.Nr = QChar(u'0' + t);
    toestand.Toernooi.Naam = t > 0 ? naam : QString();
    if (t == 0)
        return {};
    // Only the rounds on offer come from the list entry; the chosen range is set by KiesBeginronde
    // and KiesEindronde.
    const TToernooi &lijstentry = toestand.Toernooienlijst[t];
    return Rondekeuzes(lijstentry.Rmin, lijstentry.Rmax);
}

void KiesBeginronde(Programmatoestand &toestand, std::optional<int> ronde)
{
    toestand.Toernooi.Rmin = ronde.value_or(1);
}

Meldingen KiesEindronde(Programmatoestand &toestand, std::optional<int> ronde)
{
    const int eindronde = ronde.value_or(1);
    // With first round 3, a last round of 2 is refused and Rmax keeps its earlier value.
    if (eindronde < toestand.Toernooi.Rmin)
        return {{QStringLiteral("Eindronde mag niet kleiner zijn dan Beginronde"), {}}};
    toestand.Toernooi.Rmax = eindronde;
    return {};
}
