// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Melding.h"
#include "ratinglist/Downloadinstellingen.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Programmatoestand;

// At start: the download settings read from the settings file instellingenbestand
// (LeesInstellingenbestand), the built-in ones where it gives none, and a box
// naming what it ignored.
Stapuitkomst<Downloadinstellingen> LeesDownloadinstellingen(const QString &instellingenbestand);

// Steps 2 and the import ask for a kind that has a federation list first.
Meldingen Downloadbezwaar(const Programmatoestand &toestand);

// Step 2: downloads the list of the chosen kind into LIJSTEN. A failure's box
// offers to choose a list by hand (LeesRatinglijstIn).
Meldingen DownloadRatinglijst(const Programmatoestand &toestand, const Downloadinstellingen &instellingen,
                              const Voortgang &voortgang);

// How far a download got, for its progress window: "Ratinglijst downloaden: 12 van 340 kB".
QString Downloadvoortgangstekst(qint64 ontvangen, qint64 totaal);

// Before a list the director gives is read in: the question when its name,
// or the names in its archive, tell of another kind than the chosen one
// ("Dit lijkt de lijst voor KNSB Rapid. Toch inlezen als KNSB Klassiek?"),
// offering "Toch inlezen" and "Annuleren"; none when nothing tells of another kind.
Meldingen Soortvraag(const Programmatoestand &toestand, const QString &pad);

// Files dropped on the window: the one to read in as a list; none, and why,
// when there is more than one.
Stapuitkomst<QString> GesleepteLijst(const QStringList &paden);

// A ZIP or CSV file the director already has, taken as the chosen kind's list.
Meldingen LeesRatinglijstIn(const Programmatoestand &toestand, const QString &pad);

// The text below the rating-kind list: the date of the chosen kind's list.
struct Lijstleeftijd
{
    QString tekst; // "Lijst van 1-12-2024", "Nog geen lijst", or nothing without a federation kind
    bool verouderd = false;
    QString uitleg; // why an old list matters, for the tooltip
};

// The federation publishes a list every month; one older than this is out of date.
inline constexpr int MaxLijstdagen = 60;

Lijstleeftijd LijstleeftijdVan(const Programmatoestand &toestand, const QDateTime &nu);
