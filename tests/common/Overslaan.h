// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// A test, or a row, that needs what only Linux gives starts with
// ALLEEN_OP_LINUX(Waarom::...): built for Windows it is skipped, saying why.
#if defined(Q_OS_WIN)
#define ALLEEN_OP_LINUX(reden) QSKIP(reden)
#else
#define ALLEEN_OP_LINUX(reden)
#endif

// Skipped when the Windows build runs under Wine, for what Wine does not do as Windows does.
#define NIET_ONDER_WINE(reden)                                                                                         \
    do {                                                                                                               \
        if (OnderWine())                                                                                               \
            QSKIP(reden);                                                                                              \
    } while (false)

bool OnderWine();

namespace Waarom {
inline constexpr char GeenBestandsgrens[] = "Windows has no limit on a process's file size (RLIMIT_FSIZE)";
inline constexpr char GeenUnixbestanden[] =
    "Windows has no FIFOs, /dev or /proc, and QFile::link makes a shortcut (.lnk) there, not a symbolic link";
inline constexpr char Geen7zz[] = "7-Zip (7zz) is a Linux program here, which a Windows test program cannot wait for";
inline constexpr char WineVertrouwtElkeServer[] =
    "Wine's Schannel takes any server certificate when the system store is to check it; Windows checks it";
} // namespace Waarom
