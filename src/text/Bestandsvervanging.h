// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QList>
#include <QString>

// One file that takes the place of another.
struct Vervanging
{
    QString nieuw; // the complete new file
    QString doel; // where it goes; an existing file there is replaced
    QString bewaard; // where the old file waits until all new ones stand
};

// Puts every new file in place, or none: old files are moved aside, not
// removed, and go back if a later move fails, so a reader never meets a
// half-done replacement. A folder standing at a target is never moved aside:
// that would throw its contents away with the new file.
Resultaat<void> VervangAlle(const QList<Vervanging> &vervangingen);
