// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// One round of a player line, as the cross-table reads it.
struct Partijvak
{
    enum class Stand { Leeg, Gespeeld, Onleesbaar };
    Stand stand = Stand::Leeg;
    int tegenstander = 0;
    QChar kleur{}; // 'w' or 'b'
    QChar uitslag{}; // '1', '0' or '='
};

// A player line: what the cross-table check needs of it, and the first field
// that an edit has put out of place.
struct Spelerregel
{
    int regel = 0;
    int nummer = 0; // 0 when columns 4 to 8 hold no number
    QString naam;
    bool zoalsGemaakt = false;
    int inspringing = 0; // blanks before "001"
    int partijkolom = 0; // where the first chosen round's entry stands in the text
    QList<Partijvak> partijen; // one per chosen round
    std::optional<Rapportfout> indelingsfout;
};

// Whether regel is a report's player line: its first non-blank characters are "001".
bool IsRapportspelerregel(const QString &regel);

// Reads player lines with the entries of the rounds rmin..rmin + rondes - 1:
// the number right-aligned in columns 5 to 8, the name from 15, the rating in
// 49 to 52, the federation in 54 to 56, the federation number in 58 to 64, the
// birth year in 70 to 73, the points in 81 to 84, and one entry of ten columns
// per round from 92 on; blanks between them. A federation number of eight to
// eleven digits takes the number field up to column 68.
class Spelerregellezer
{
public:
    Spelerregellezer(int rmin, int rondes);

    // regel is line regelnr of the report and starts, after any blanks, with
    // "001". gemaakt is the writer's line it equals (trailing blanks aside),
    // or empty; either way the line is held to the columns.
    Spelerregel lees(const QString &regel, int regelnr, const QString &gemaakt) const;

private:
    enum class Vorm { Code, Spelernummer, Naam, RechtsUitgelijnd, Federatie, Jaar, Punten, Partij };
    struct Veld
    {
        int van;
        int tot;
        Vorm vorm;
        QString naam; // "de rating", "de partij van ronde 3"
    };

    int breedte() const;
    QList<Partijvak> partijen(QStringView vakken) const;
    std::optional<Rapportfout> eersteFout(QStringView regel, int regelnr) const;
    static bool klopt(const Veld &veld, QStringView regel);
    static Rapportfout veldfout(const Veld &veld, QStringView regel, int regelnr);

    int m_rondes;
    QList<Veld> m_velden;
};
