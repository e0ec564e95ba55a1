#pragma once

#include <QChar>
#include <QString>

class QIODevice;
struct Programmatoestand;

// Name of a round's results page: tournament character 2, round 11 -> "C2R11Uitslagen.htm".
QString Uitslagenbestandsnaam(QChar toernooi, int ronde);

// Reads round Rnr of the tournament whose pages carry the character Tnr from the
// current directory into Uitslagenlijst. False when the round lies outside 1..50
// (nothing touched), the page cannot be read, a 101st game appears or a name
// cannot be normalised; the round then holds what was stored before the failure.
bool LeesUitslagenbestand(Programmatoestand &toestand, QChar Tnr, int Rnr);

// Empties all four planes of round Rnr; throws Bereikfout, touching nothing,
// when the round lies outside 1..50.
void LeegRonde(Programmatoestand &toestand, int Rnr);

// Reads an open results page into round Rnr, which LeegRonde has emptied.
bool LeesUitslagen(QIODevice &pagina, Programmatoestand &toestand, int Rnr);
