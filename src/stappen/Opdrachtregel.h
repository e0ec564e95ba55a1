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
    // Files and folders named on the command line, with their whole paths:
    // opened once the window is up, as files dropped on it are.
    QStringList bestanden;
    QString genegeerd; // for standard error: what was neither an option nor a file
};

// Reads the program's own options (-h/--help, -v/--version) from argumenten,
// the program's name first. Read before Qt has taken its own options
// (-platform, -style, ...) from the command line, anything else is let
// through (qtOptiesToegestaan); read after, an argument that names a file or
// folder is taken to open, and anything else is named, in Dutch, and ignored.
Opdrachtregel LeesOpdrachtregel(const QStringList &argumenten, bool qtOptiesToegestaan);
