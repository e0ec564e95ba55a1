// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"

#include <QString>

struct Programmatoestand;

// What the window remembers of the director's choices (Mapgeheugen): where
// each file dialog was left, and the search dialog's "Alle spelers". Nothing
// remembered costs the director a click next time, never his work: the steps
// that remember show no box when that fails.

// The file dialogs that start where the director chose last.
enum class Bestandskeuze {
    Ratinglijst, // a list the director already has
    Websitezip, // step 3's archive of web pages
    Rapport, // "Opslaan als…"
};

// The folder the dialog for keuze starts in: the one the director chose from
// last, when it still exists; else the downloads folder for a list and DATA
// for the others.
QString Beginmap(const Programmatoestand &toestand, const QString &instellingenbestand, Bestandskeuze keuze);

// After the dialog for keuze: remembers the folder of gekozen (nothing when it
// is empty, a cancelled dialog).
Meldingen OnthoudMapVan(const QString &instellingenbestand, Bestandskeuze keuze, const QString &gekozen);

// Whether the search dialog shows every player, as the director left it.
bool AlleSpelersGetoond(const QString &instellingenbestand);
Meldingen OnthoudAlleSpelersGetoond(const QString &instellingenbestand, bool aan);
