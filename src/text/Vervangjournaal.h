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

// The largest journal: SchrijfVervangjournaal writes none larger, and so
// LeesVervangjournaal takes none larger. Ten thousand members with paths of
// some hundreds of characters take a few megabytes.
inline constexpr qint64 MaxJournaalgrootte = 16 * 1024 * 1024;

// A journal read back: the replacements and folders it may act on, and those
// it may not, each named with why.
struct Journaalinhoud
{
    Vervangplan plan; // every path the real one, below the real folder above the journal's
    QStringList geweigerd; // "../uit/x: de map "…" is een koppeling"
};

// Reads a journal back. A journal that is not a regular file (a link, a FIFO,
// a device), is larger than MaxJournaalgrootte or cannot be read fails, before
// anything of it is read where it could block or fill memory. Every path it
// names is resolved from the real path of the folder above the journal's own:
// one that leaves that folder, passes through a link or ends in one, or has a
// control character in it, is refused, and so is a replacement with any such
// path; the rest stands in the plan with its real paths.
Resultaat<Journaalinhoud> LeesVervangjournaal(const QString &journaal);

// The same for the bytes of a journal that stands at journaal.
Resultaat<Journaalinhoud> LeesVervangjournaal(const QByteArray &tekst, const QString &journaal);
