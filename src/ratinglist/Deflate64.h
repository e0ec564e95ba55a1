// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// Decodes a Deflate64 stream, ZIP compression method 9: Deflate with a 64 KiB
// window, length code 285 standing for 3 plus 16 extra bits, and distance
// codes 30 and 31 in use. A plain Deflate stream that needs none of these
// decodes the same way.
//
// lees fills a buffer with at most the asked number of compressed bytes and
// returns how many it gave: 0 at the end of the input, -1 on a read error.
// schrijf gets the decoded bytes in pieces of at most 64 KiB and returns
// false to stop, e.g. when a size limit is reached. Memory stays bounded by
// the window and a small input buffer, whatever the size of the output.
//
// Fails with a short Dutch reason. Throws nothing
// of its own; what lees or schrijf throw passes through.
Resultaat<void> Inflate64(const std::function<qint64(char *, qint64)> &lees,
                          const std::function<bool(const char *, qint64)> &schrijf);
