// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Melding.h"
#include "Ratingopzoeking.h"
#include "report/Rapportcontrole.h"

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
    // remembered links that could not all be read, the players the rating
    // list did not give, then those it gave more than once.
    std::optional<Melding> zonderDatum;
    std::optional<Melding> koppelingen;
    std::optional<Melding> nietGevonden;
    std::optional<Melding> meervoudig;
    Opzoekverslag verslag;
};

// Step 9: checks the choice, the details and the rating kind, reads the chosen
// rounds from Paginamap (stopping at the first that fails), numbers the
// players, looks them up and writes the report lines.
Rapportage MaakRapportage(Programmatoestand &toestand);

// Before "Rapport ops;laan": what the rating officer would read wrongly in the
// edited report tekst, in text order (see ControleerRapport); empty when
// nothing is, as for the report as it was made.
QList<Rapportfout> Kolomvraag(const Programmatoestand &toestand, const QString &tekst);

// The question for faults that are there: "Het rapport bevat 3 fouten", below
// it the first ten faults, one a line, and "… en nog 2" for the rest.
Melding Rapportfoutenmelding(const QList<Rapportfout> &fouten);

// "Rapport ops;laan": saves the report text as DATA/Rapport.txt.
Melding SlaRapportOp(const Programmatoestand &toestand, const QString &tekst);
