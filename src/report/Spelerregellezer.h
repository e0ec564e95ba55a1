// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"
#include "Spelerkolommen.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// One round of a player line, as the cross-table reads it.
struct Partijvak
{
    // Vrij: FIDE's entry of a round without a game, "0000 - U" and the like.
    enum class Stand { Leeg, Gespeeld, Vrij, Onleesbaar };
    Stand stand = Stand::Leeg;
    int tegenstander = 0;
    QChar kleur{}; // 'w' or 'b'
    QChar uitslag{}; // '1', '0' or '='; in FIDE's report also + - W D L, and H F U Z for Vrij
};

// A player line: what the cross-table check needs of it, and the first field
// that an edit has put out of place.
struct Spelerregel
{
    int regel = 0;
    int nummer = 0; // 0 when columns 4 to 8 hold no number
    QString naam;
    int inspringing = 0; // blanks before "001"
    int partijkolom = 0; // where the first chosen round's entry stands in the text
    QList<Partijvak> partijen; // one per chosen round
    std::optional<Rapportfout> indelingsfout;
    // FIDE's report: the points and the rank the line states, when they stand in their columns.
    std::optional<int> halvePunten;
    int plaats = 0;
    bool metRating = false; // the rating's columns hold something
};

// Whether regel is a report's player line: its first non-blank characters are "001".
bool IsRapportspelerregel(const QString &regel);

// Reads player lines with the entries of the rounds rmin..rmin + rondes - 1,
// field by field as Spelervelden lays them out for vorm. federatie is the
// tournament's federation as the "032" line gives it, which every player line
// may carry whatever its characters.
class Spelerregellezer
{
public:
    Spelerregellezer(int rmin, int rondes, const QString &federatie, Rapportvorm vorm = Rapportvorm::Bond);

    // regel is line regelnr of the report and starts, after any blanks, with
    // "001"; it is held to the columns whoever wrote it.
    Spelerregel lees(const QString &regel, int regelnr) const;

private:
    int breedte() const;
    QList<Partijvak> partijen(QStringView vakken) const;
    std::optional<Rapportfout> eersteFout(QStringView regel, int regelnr) const;
    static Rapportfout Veldfout(const Spelerveld &veld, QStringView regel, int regelnr);

    int m_rondes;
    QString m_federatie;
    Rapportvorm m_vorm;
    QList<Spelerveld> m_velden;
};
