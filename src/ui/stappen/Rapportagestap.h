// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Melding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Programmatoestand;

// What the report step ended with, for the window to show.
struct Rapportage
{
    bool gemaakt = false; // the report was made: show regels
    std::optional<Melding> melding; // without a report: why not (nothing when no tournament is chosen)
    QStringList regels;
    // With a report, shown in this order: rounds whose page has no date line,
    // remembered links that could not all be read, then the players the
    // rating list did not give.
    std::optional<Melding> zonderDatum;
    std::optional<Melding> koppelingen;
    std::optional<Melding> nietGevonden;
    QStringList nietGevondenNamen;
};

// Step 9: checks the choice, the details and the rating kind, reads the chosen
// rounds from Paginamap (stopping at the first that fails), numbers the
// players, looks them up and writes the report lines.
Rapportage MaakRapportage(Programmatoestand &toestand);

// Before "Rapport ops;laan": the question to ask when an edit has moved a
// player line's fields out of their columns; nothing when they all stand.
std::optional<Melding> Kolomvraag(const Programmatoestand &toestand, const QString &tekst);

// "Rapport ops;laan": saves the report text as DATA/Rapport.txt.
Melding SlaRapportOp(const Programmatoestand &toestand, const QString &tekst);
