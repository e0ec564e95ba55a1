// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the command line asks before the window opens.
struct Opdrachtregel
{
    bool stoppen = false; // --help, --version or a mistake: print uitvoer and end
    int afsluitcode = 0;
    QString uitvoer; // for standard output, or standard error when afsluitcode is not 0
};

// Reads the program's own options (-h/--help, -v/--version) from argumenten,
// the program's name first. Read before Qt has taken its own options
// (-platform, -style, ...) from the command line, anything else is let
// through (qtOptiesToegestaan); read after, anything else is a mistake, said in Dutch.
Opdrachtregel LeesOpdrachtregel(const QStringList &argumenten, bool qtOptiesToegestaan);
