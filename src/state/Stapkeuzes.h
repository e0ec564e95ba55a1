#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

struct Programmatoestand;
struct TToernooi;

// What the choices in the step lists mean for the program state. A position of
// -1 means the user typed text that is no entry of the list.

// 'K', 'R', 'S', 'F' for "KNSB Klassiek", "KNSB Rapid", "KNSB Snel", "FIDE"; '?' otherwise.
QChar RatingsoortUitKeuze(int positie);

// Tournament chosen at positie with entry text keuzetekst ("2. Open NK"): sets
// Toernooinr, Toernooi.Nr (the list position as a digit) and Toernooi.Naam, and
// returns the round entries it offers. The chosen rounds and details stay.
QStringList KiesToernooi(Programmatoestand &toestand, int positie, const QString &keuzetekst);

// "Ronde R" for every round the list entry's range holds; none for an empty range.
QStringList Rondekeuzes(const TToernooi &lijstentry);

// Round number of an entry "Ronde 7"; an entry that gives no number (or none chosen) counts as 1.
int RondeUitKeuze(const QString &keuzetekst);

// The last round may not lie below the first: false (and Rmax unchanged) then.
bool KiesEindronde(Programmatoestand &toestand, const QString &keuzetekst);
