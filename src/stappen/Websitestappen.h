// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Zipuitpakker.h"
#include "text/Melding.h"

#include <QDebug>
#include <QList>
#include <QString>

struct Programmatoestand;

// Step 3, before the file dialog: empties ZIPnaam and WebsiteDir (also when
// the user then cancels). Nothing to show.
Meldingen BeginZipkeuze(Programmatoestand &toestand);

// Step 3 with the chosen archive: unpacks it into DATA, all or nothing, telling
// voortgang how far it got (see UnzipFile); a cancel there leaves DATA as it
// was, and the message says so. A member named like the saved report, or in a
// folder of that name (in any letter case), is left out, so that report stays;
// the message says so. Files that all lie in one folder below DATA make that
// folder the start of step 4's choice; a plain success says how many files
// came out, and where, naming that folder.
Meldingen PakWebsitebestandenUit(Programmatoestand &toestand, const QString &zip,
                                 const Uitpakvoortgang &voortgang = {});

// How far unpacking got, for its progress window: "Websitebestanden uitpakken: 3 van 40 bestanden".
QString Uitpakvoortgangstekst(qint64 gedaan, qint64 totaal);
// What the progress window says before the first file: "Websitebestanden uitpakken...".
QString Uitpakbegintekst();

// Step 4: the folder the dialog starts in.
QString Websitemapstart(const Programmatoestand &toestand);

// One entry of the tournament list: the position's name as the scan found it.
struct Toernooikeuze
{
    QChar paginateken; // the tournament's own character, as its pages carry it
    QString naam;

    bool operator==(const Toernooikeuze &) const = default;
};

QDebug operator<<(QDebug debug, const Toernooikeuze &keuze);

// Step 4 with the chosen folder, empty when the choice was cancelled: scans it
// into Bestandenlijst, Toernooienlijst and Ntoernooien as far as the scan gets.
// The tournaments to offer, with the round lists emptied; none: leave the lists
// as they are. A folder that offers no round, chosen while a tournament is
// chosen, changes nothing but the dialog's next start, and its box says so.
Stapuitkomst<QList<Toernooikeuze>> KiesWebsitemap(Programmatoestand &toestand, const QString &map);

// The folder the pages are read from, as shown beside step 4; empty before the first choice.
QString Websitemaptekst(const Programmatoestand &toestand);
