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
