// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Records.h"
#include "text/Resultaat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a scan of a web-pages folder found, as far as it got.
struct Websitescan
{
    // The listing, at most MaxNbestanden names, in listing order.
    QStringList bestanden;
    // The tournaments recognised, in listing order: Nr, Naam, Rmin and Rmax set.
    // After a tenth index page, the first nine as far as they were analysed.
    QList<TToernooi> toernooien;
    // Whether the tournament count and the step lists take this scan's outcome:
    // not after a failure that keeps the previous scan's tournaments on offer.
    bool toernooienGeldig = false;
    // Why the folder is of no use: no file, more than 1000, a tenth tournament.
    std::optional<Fout> fout;
};

// Round number of a results page from characters 4 and 5 of its name:
// "C1R12Uitslagen.htm" -> 12. A non-digit at 4 gives 0, a non-digit at 5 the
// single digit; a third digit is never read, so round 100 counts as 10.
int Rondenummer(const QString &naam);

// Lists map and recognises its tournaments by file name; names come from the
// menu pages in map. A page counts only for the tournament whose index page
// was listed last before it.
Websitescan DoorzoekWebsitebestanden(const QString &map);
