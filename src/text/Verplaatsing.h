// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QString>

// Whether anything stands at pad, a link that leads nowhere included: one
// look at the file system, where QFileInfo takes two for that.
bool Bestaat(const QString &pad);

// Moves the file (or link) van to naar by renaming it on its disk. Never a
// copy: QFile::rename falls back to copying and deleting across disks, and a
// copy cut short by a full disk or a crash is a damaged file where a whole one
// stood. Never over an existing naar either. Fails, saying why, when naar is
// taken, when the two lie on different disks, or when the system refuses.
Resultaat<void> Verplaats(const QString &van, const QString &naar);
