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

Meldingen KiesRatingsoort(Programmatoestand &toestand, std::optional<Ratinglijstsoort> soort)
{
    // The enum's value is used as the index into Ratingsoorten(), so the two must keep the same
    // order.
    toestand.Ratingsoort = soort ? Ratingsoorten().at(int(*soort)).code : QChar(u'?');
    return {};
}

Rondekeuze KiesToernooi(Programmatoestand &toestand, int positie, const QString &naam)
{
    // Positions count from 0 and Toernooienlijst is read from 1, so typed text (-1) becomes 0, no
    // tournament. The name is then emptied and an empty Rondekeuze returned; Rmin and Rmax stay as
    // they are, but HeeftRonde refuses them while Toernooinr is 0.
    const int t = positie + 1;
    // Set before the rounds are checked below, because HeeftRonde reads the tournament from
    // Toernooinr.
    toestand.Toernooinr = t;
    toestand.Toernooi.Nr = Positieteken(t);
    toestand.Toernooi.Naam = t > 0 ? naam : QString();
    if (t == 0)
        return {};
    // A round of the earlier tournament that this one lacks would report other rounds than the lists show.
    int &rmin = toestand.Toernooi.Rmin;
    int &rmax = toestand.Toernooi.Rmax;
    rmin = HeeftRonde(toestand, rmin) ? rmin : 0;
    rmax = HeeftRonde(toestand, rmax) ? rmax : 0;
    const TToernooi &lijstentry = toestand.Toernooienlijst[t];
    return {Rondekeuzes(lijstentry.Rmin, lijstentry.Rmax), rmin > 0 ? std::optional(rmin) : std::nullopt,
            rmax > 0 ? std::optional(rmax) : std::nullopt};
}

QString Rondetekst(int ronde)
{
    return QStringLiteral("Ronde ") + QString::number(ronde);
}

Meldingen KiesBeginronde(Programmatoestand &toestand, std::optional<int> ronde)
{
    toestand.Toernooi.Rmin = ronde.value_or(0);
    return {};
}

Meldingen KiesEindronde(Programmatoestand &toestand, std::optional<int> ronde)
{
    if (!ronde) {
        toestand.Toernooi.Rmax = 0;
        return {};
    }
    const int eindronde = *ronde;
    // Without a first round Rmin is 0, so no round from 1 up is refused. With Rmin 3, choosing 2
    // gives the message and choosing 3 is accepted.
    if (eindronde < toestand.Toernooi.Rmin)
        return {{QStringLiteral("Eindronde mag niet kleiner zijn dan Beginronde"), {}, true}};
    toestand.Toernooi.Rmax = eindronde;
    return {};
}

bool HeeftRonde(const Programmatoestand &toestand, int ronde)
{
    const int t = toestand.Toernooinr;
    // The tournament number is checked before it is used as an index. Round 0 means that none is
    // chosen, so it is refused whatever range the list entry holds.
    if (t < 1 || t > MaxNtoernooien || ronde < 1)
        return false;
    const TToernooi &lijstentry = toestand.Toernooienlijst[t];
    return ronde >= lijstentry.Rmin && ronde <= lijstentry.Rmax;
}
