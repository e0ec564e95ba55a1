// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Melding.h"
#include "ratinglist/Kandidaten.h"
#include "text/Resultaat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Programmatoestand;

// One player the lookup did not find, with the list lines that may be that player.
struct Zoekrij
{
    QString naam; // as the report writes it
    QList<Kandidaat> kandidaten; // closest first
    int voorgekozen = -1; // as in Kandidatenlijst
};

// The candidates for the players named, from the list file the lookup read.
Resultaat<QList<Zoekrij>> Zoekrijen(const Programmatoestand &toestand, const QStringList &nietGevonden);

// The line the director chose for a player, and whether to remember it.
struct Spelerskeuze
{
    QString naam;
    Kandidaat kandidaat;
    bool onthouden = true;
};

struct Keuzeverwerking
{
    QStringList regels; // the report written anew
    std::optional<Melding> melding; // when the links could not be remembered
};

// Fills the chosen players' number, rating and birth year from their lines,
// as a found player's are filled, remembers the links asked for in
// LIJSTEN/KOPPELINGEN.csv, and writes the report anew.
Keuzeverwerking NeemSpelerskeuzesOver(Programmatoestand &toestand, const QList<Spelerskeuze> &keuzes);
