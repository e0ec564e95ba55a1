// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the window shows after a step: a message box whose first line is the
// step's own text, which users know, with the reason below it.
struct Melding
{
    QString tekst;
    QString toelichting;
    bool fout = false; // shown as an error that ended the step

    bool operator==(const Melding &) const = default;
};

// A reason as a sentence below a message: "de schijf is vol" -> "De schijf is vol."
QString Zin(const QString &reden);
