// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QLockFile>
#include <QString>

#include <memory>

// One program at a time in a folder: two would replace each other's lists
// and pages, and the one starting would clear away what the other is busy
// with (HerstelWerkmappen).

// The lock file in programDir, hidden: ".ratingrapportage.lock".
QString Werkmapslotpad(const QString &programDir);

// Takes programDir for this program while the returned lock lives. Fails,
// with "DORVAK-RATINGRAPPORTAGE is al geopend in deze map", when another
// running program holds it. A lock left by one that has ended, a crash
// included, is taken over (QLockFile knows it by its process number; its age
// alone never counts, however long a session runs). Where no lock can be made
// at all (a folder without write permission, a file system without locks),
// the program must still run: the result is then a null pointer, and the
// caller skips what needs the folder to itself.
Resultaat<std::unique_ptr<QLockFile>> NeemWerkmapIn(const QString &programDir);
