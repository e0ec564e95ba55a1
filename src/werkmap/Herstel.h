// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"

#include <QString>

// At start, with the folder held (NeemWerkmapIn), puts right what a crash or
// a kill left in the working folders below programDir: an unpacking
// (DATA/.uitpakken-…), download (LIJSTEN/download-…) or import
// (LIJSTEN/import-…) that died while moving files into place is finished when
// every new file stood in place already, and undone otherwise, from the
// journal in its work folder (HerstelVervanging); then the work folder goes.
// A work folder is taken for the program's own only by the mark inside it
// (Vervangmap) or, for one an earlier version left, by its journal; a folder
// or file that merely has the shape of such a name is the director's and
// stays, and so does anything that is a link. A work folder whose replacement
// cannot be put right stays, with the old files in it. A work folder whose
// journal is refused (not a regular file, too large, unreadable), or names
// entries outside the working folder or through a link, is moved aside once
// to a visible name ("uitpakken-AbCdEf-niet-hersteld"), so that the next start
// is clean and nothing in it is lost.
// The temporary files that whole-or-nothing writes left when the program was
// killed, which the record at Tijdelijkregisterpad names, go too.
// Returns the one box that says, a sentence for each, what it put right,
// could not put right, or removed; nothing when there was none.
Meldingen HerstelWerkmappen(const QString &programDir);

// The record of the temporary files of this run's writes, in the program's folder (Tijdelijkregister.h).
QString Tijdelijkregisterpad(const QString &programDir);
