#pragma once

#include <QString>
#include <QStringList>

struct Programmatoestand;

// What the window does with its three drop-down lists after a scan; the core
// never touches them itself.
struct Scanuitkomst
{
    // False for an empty listing, more than 1000 files or a tenth tournament.
    bool Gelukt = false;
    // The tournament, first-round and last-round lists go back to their prompts and
    // the tournament list gets Toernooikeuzes. False after a failure that keeps the
    // previous scan's tournaments on offer.
    bool LijstenLegen = false;
    // "Nr. Naam" for entries 1..Ntoernooien of Toernooienlijst, such as "1. Open NK".
    QStringList Toernooikeuzes;
};

// Round number of a results page from characters 4 and 5 of its name:
// "C1R12Uitslagen.htm" -> 12. A non-digit at 4 gives 0, a non-digit at 5 the
// single digit; a third digit is never read, so round 100 counts as 10.
int Rondenummer(const QString &naam);

// Lists map into Bestandenlijst and recognises its tournaments by file name into
// Toernooienlijst and Ntoernooien; names come from the menu pages in map. A page
// counts only for the tournament whose index page was listed last before it.
// Never throws: a table bound reached ends the scan with the state as far as it
// got, Ntoernooien unchanged.
Scanuitkomst DoorzoekWebsitebestanden(Programmatoestand &toestand, const QString &map);
