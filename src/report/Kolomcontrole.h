// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where an edit has moved a player line's fields out of their columns.
struct Kolomfout
{
    int regel; // in the report text, counted from 1
    int kolom; // the first column that is out of place, counted from 1
    QString veld; // what should stand there: "het spelernummer", "de rating", ...

    bool operator==(const Kolomfout &) const = default;
};

// Checks every line of tekst that begins with "001": the player number
// right-aligned in columns 5 to 8, the name from column 15, the rating in 49
// to 52, the federation in 54 to 56, the points at 81 to 84, and the round
// entries from column 92 in steps of ten. A line equal to the one the report
// writer made for that player (in gemaakt) is right as it stands, also when a
// long name has moved its fields. The first line out of place, if any.
std::optional<Kolomfout> ControleerKolommen(const QString &tekst, const QStringList &gemaakt);
