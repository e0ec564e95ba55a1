// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Reading the report's fixed columns. Columns count from 1, as the director
// counts them in the window and as the faults name them.

inline bool IsCijfer(QChar teken)
{
    return teken >= u'0' && teken <= u'9';
}

// Only blanks, or nothing.
bool IsLeeg(QStringView tekst);

// Digits with blanks in front, or blanks only: how the report writes a number.
bool IsRechtsUitgelijnd(QStringView tekst);

// Columns van..tot of regel, which must reach tot.
QStringView Kolommen(QStringView regel, int van, int tot);

// Where columns van..tot of regel hold something: from the first to the last
// non-blank character among them. Columns past the end of regel are blank.
struct Tekstplek
{
    int kolom;
    int lengte;
};
std::optional<Tekstplek> NietLeeg(QStringView regel, int van, int tot);

// regel without the blanks at its end, which carry nothing.
QStringView ZonderSlotspaties(QStringView regel);

// "kolom 58 tot en met 64"
QString Kolombereik(int van, int tot);

// "1 speler", "6 spelers"
QString Aantal(qsizetype aantal, const QString &enkelvoud, const QString &meervoud);
