#pragma once

#include <QString>

// Text operations on 1-based positions, with the forgiving bounds the page
// readers rely on: a count of 0 or less does nothing, a range past the end is cut short.

// Position of the first occurrence of deel in tekst, letter case exact; 0 when absent.
int Positie(const QString &deel, const QString &tekst);

// At most n characters of tekst from position i; empty when n <= 0 or i is past the end.
QString Kopie(const QString &tekst, int i, int n);

// Removes at most n characters from position i; nothing when n <= 0.
void Verwijder(QString &tekst, int i, int n);

// Whether tekst contains marker, letter case ignored (the test that decides, never the cut).
bool Bevat(const QString &tekst, const QString &marker);

// Decimal text of nr with blanks in front up to width n; a longer text stays whole.
QString IntToStrN(int nr, int n);
