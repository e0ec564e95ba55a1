// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QStringList>

// Waits until the files at paden, and their names in their folders, stand on
// the disk itself rather than in the system's write cache, so that they
// survive a crash or a pulled plug. Many files written without a sync each
// are made safe here at once: on Linux by one syncfs per file system, which
// writes them all back in one go, as "sync" does; elsewhere file by file. A write
// error that the system only meets now (a failing disk, a network share) is
// reported, in Dutch.
Resultaat<void> ZetOpSchijf(const QStringList &paden);
