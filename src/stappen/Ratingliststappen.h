// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Downloadinstellingen.h"
#include "ratinglist/Ratingsoort.h"
#include "text/Melding.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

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
// What the progress window says before the first byte: "Ratinglijst downloaden...".
QString Downloadbegintekst();

// Before a list the director gives is read in: the question when its name,
// or the names in its archive, tell of another kind than the chosen one
// ("Dit lijkt de lijst voor KNSB Rapid. Toch inlezen als KNSB Klassiek?"),
// offering "Toch inlezen" and "Annuleren"; none when nothing tells of another kind.
Meldingen Soortvraag(const Programmatoestand &toestand, const QString &pad);

// Files dropped on the window: the one to take; none, and why, when there is
// more than one.
Stapuitkomst<QString> GesleepteLijst(const QStringList &paden);

// Where a file or folder dropped on the window or given on the command line
// goes: a folder to step 4, a ZIP archive of web pages (IsWebpaginazip) to
// step 3, anything else to the list import, which says why when it is no list.
enum class Bestemming { Ratinglijst, Websitezip, Websitemap };
Bestemming BestemmingVan(const QString &pad);

// A list given before a federation kind was chosen takes the kind its name or
// archive tells (VermoedeRatingsoort): that kind, now chosen, for the window
// to show. None when a federation kind was chosen already, or nothing tells.
std::optional<Ratinglijstsoort> KiesSoortVanLijst(Programmatoestand &toestand, const QString &pad);

// A list given while no federation kind is chosen and none can be told: the
// box that asks for step 1 and says the list waits for it.
Meldingen Wachtendelijstmelding(const QString &pad);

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
