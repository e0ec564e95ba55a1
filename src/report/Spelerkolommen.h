// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Rapportinhoud.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The fields of a report's player line, columns counted from 1: the one
// description that the writer fills and the check before saving reads, so
// that a line the writer made always passes the check.

constexpr int Naamkolom = 15;
constexpr int Naamkolomeinde = 48; // the name is filled with blanks up to here
// The longest name a player line holds: a longer one is cut, so that the
// rating still starts in column 49 behind a blank.
constexpr int MaxNaambreedte = Naamkolomeinde - Naamkolom;
constexpr int Nummerkolom = 58;
constexpr int Nummerbreedte = 7; // the usual federation number, right-aligned up to column 64
constexpr int Nummerveldeinde = 68; // a longer one runs from column 58, at most up to here
constexpr int Puntenkolom = 81;
constexpr int Puntenbreedte = 4;
constexpr int Plaatskolom = 86; // FIDE's report: the rank, right-aligned in four columns
constexpr int Partijkolom = 92; // the first chosen round's entry
constexpr int Partijbreedte = 10;

enum class Veldvorm {
    Code, // "001"
    Spelernummer, // right-aligned, above 0
    Naam, // from the field's first column
    Getal, // digits right-aligned, or blanks
    Jaar, // the birth year, as Getal
    Federatie, // three characters without a blank, or the tournament's own
    Relatienummer, // up to seven digits right-aligned up to column 64, or more from column 58; or blanks
    Punten, // " 0.0"; in FIDE's report the points, "%4.1f"
    Partij, // a round's entry, or blanks
    // FIDE's report only:
    Geslacht, // m or w, or a blank
    Titel, // capitals right-aligned ("GM", "WFM"), or blanks
    Fidepartij, // a round's entry as FIDE's file writes it (IsFidepartijvak), or blanks
};

struct Spelerveld
{
    int van;
    int tot; // for the federation number, the usual number's last column (64)
    Veldvorm vorm;
    QString naam; // "de rating", "de partij van ronde 3", as the faults name it

    int breedte() const { return tot - van + 1; }
};

// One round's entry of ten columns: the opponent right-aligned in four,
// blank, colour w or b, blank, result 1, 0 or =, two blanks.
bool IsPartijvak(QStringView vak);

// A round's entry in FIDE's file: a game as IsPartijvak, its result also +
// or - (forfeit), W, D or L (less than a move); or a round without a game,
// "0000 - " and H (half-point bye), F (full-point bye), U (a bye given by the
// pairing) or Z (no point), two blanks after it.
bool IsFidepartijvak(QStringView vak);

const Spelerveld &Ratingveld();
const Spelerveld &Relatienummerveld();
const Spelerveld &Geboortejaarveld();
// FIDE's report only; its rating and birth year stand where the federation's do.
const Spelerveld &Geslachtveld();
const Spelerveld &Titelveld();
const Spelerveld &Fidenummerveld(); // right-aligned up to column 68
const Spelerveld &Puntenveld();
const Spelerveld &Plaatsveld();

// Every field of a line with the entries of rounds rmin..rmin + rondes - 1,
// in column order; blanks between them. vorm chooses the federation's line
// or FIDE's, which adds sex, title and rank and takes FIDE's number, points
// and entries.
QList<Spelerveld> Spelervelden(int rmin, int rondes, Rapportvorm vorm = Rapportvorm::Bond);

// The columns a field takes in regel (the whole line, column 1 first, at
// least as long as the fields): its own, and for a federation number longer
// than seven digits up to column 68.
int Veldeinde(const Spelerveld &veld, QStringView regel);

// Whether regel holds in veld what the writer writes there. federatie is
// the tournament's federation, which the writer puts on every line as it stands.
bool StaatInVeld(const Spelerveld &veld, QStringView regel, QStringView federatie);

// A value from the rating list laid out in its field as the writer writes
// it: without the blanks around it, right-aligned; a federation number of
// more than seven characters from column 58, through column 68. Empty when
// the value cannot stand there: too long for the columns, or no number (for
// a title no capitals, for the sex no m or w).
std::optional<QString> Veldtekst(const Spelerveld &veld, const QString &waarde);

// What the writer puts in veld for waarde: its Veldtekst, or blanks where it
// cannot stand, which weg then names ("de rating 12345 is weggelaten").
QString Veldinhoud(const Spelerveld &veld, const QString &waarde, QStringList &weg);

// A name as its field holds it: cut to MaxNaambreedte, which weg then says.
QString Naaminhoud(const QString &naam, QStringList &weg);
