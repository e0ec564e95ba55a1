// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// How far an archive may unpack. A hostile archive can hold a gigabyte of
// zeros in a megabyte, or a hundred thousand tiny files; nothing real comes
// near these bounds, so they only ever stop such an archive.
struct Uitpakgrenzen
{
    qint64 maxLeden; // members, folders included
    qint64 maxTotaal; // bytes of all unpacked members together
    qint64 maxPerLid; // bytes of one member
    qint64 verhoudingsdrempel; // a member above this many bytes ...
    qint64 maxVerhouding; // ... unpacks to at most this many times its packed size
};

// A folder of web pages: a year of results is a few MB in some hundreds of
// pages, which pack at most some tens of times smaller.
inline constexpr Uitpakgrenzen Websitegrenzen{10'000, 256 * 1024 * 1024, 64 * 1024 * 1024, 1024 * 1024, 100};

// A rating-list archive: one list of under 10 MB, packed some five times.
inline constexpr Uitpakgrenzen Lijstarchiefgrenzen{1'000, 64 * 1024 * 1024, 64 * 1024 * 1024, 1024 * 1024, 100};
