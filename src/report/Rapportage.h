#pragma once

#include <QString>
#include <QStringList>

struct Programmatoestand;

// The report lines: twelve header lines from Toernooi, Regel132, and one "001"
// line per player 1..Toernooi.Nspelers with the entries of the chosen rounds.
QStringList VulRapportage(const Programmatoestand &toestand);

// The text the report box shows: every line followed by a line end.
QString Rapporttekst(const QStringList &regels);
