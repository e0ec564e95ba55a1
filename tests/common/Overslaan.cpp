// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Overslaan.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool OnderWine()
{
#ifdef Q_OS_WIN
    // Wine's ntdll exports its version; Windows' has no such function.
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
#else
    return false;
#endif
}
