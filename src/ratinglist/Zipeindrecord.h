// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <optional>

class QIODevice;

// What the end record of a ZIP archive says, read before the central
// directory it points to: libzip reads that whole directory at opening, so a
// bound on the number of members must be kept before it does.
struct Zipeindrecord
{
    qint64 positie; // of the record in the file
    // Members the central directory holds, as the record says: the larger of
    // its two counts, and the Zip64 end record's where the archive has one.
    qint64 leden;
    qint64 mapgrootte; // bytes of the central directory, as the record itself says
    qint64 mapbegin; // where the central directory starts, as the record itself says
};

// The last end record of the archive in bestand, found as libzip finds it:
// searched back from the end, past a comment of at most 64 kB. Nothing when
// there is none.
std::optional<Zipeindrecord> LeesZipeindrecord(QIODevice &bestand);
