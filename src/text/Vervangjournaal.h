// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QList>
#include <QString>
#include <QStringList>

// One file that takes the place of another.
struct Vervanging
{
    QString nieuw; // the complete new file
    QString doel; // where it goes; an existing file there is replaced
    QString bewaard; // where the old file waits until all new ones stand
};

// What one replacement does: make the missing folders, parents first, then
// the replacements in order.
struct Vervangplan
{
    QList<Vervanging> vervangingen;
    QStringList mappen;
};

// The journal of a replacement: the plan, so that the next start can tell
// from what stands where how far it got. It is written whole and synced
// (JSON through QSaveFile), with every path relative to the journal's folder,
// so that it still holds when the program's folder has moved or DATA is
// reached through another link. Every path must lie below the folder that
// holds the journal's folder (DATA or LIJSTEN for the program's own).
Resultaat<void> SchrijfVervangjournaal(const QString &journaal, const Vervangplan &plan);

// Reads a journal back; a journal that cannot be read, or names a path
// outside the folder above its own, fails.
Resultaat<Vervangplan> LeesVervangjournaal(const QString &journaal);
