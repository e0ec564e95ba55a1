// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding: abort, so that libFuzzer keeps the input.
inline void Eis(bool voldaan, const char *wat)
{
    if (!voldaan) {
        std::fprintf(stderr, "invariant broken: %s\n", wat);
        std::abort();
    }
}
