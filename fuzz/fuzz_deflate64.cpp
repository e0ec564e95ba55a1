// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Deflate64 decoder on raw streams: any input must end in a result or a
// reason, never in a crash, a sanitizer report or a hang. There is no second
// decoder to compare with; what is checked is how the output is handed over.

#include "Eis.h"
#include "ratinglist/Deflate64.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Far above what the seeds decode to, yet low enough that a stream of long
// copies stays quick: one length code writes up to 64 KiB.
constexpr qint64 Uitvoergrens = 4 * 1024 * 1024;

// Small odd pieces, so that refills fall in the middle of codes and fields.
constexpr std::size_t Stukgrootte = 333;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::size_t gelezen = 0;
    qint64 geschreven = 0;
    bool gestopt = false;

    const Resultaat<void> uitgepakt = Inflate64(
        [&](char *buffer, qint64 ruimte) {
            Eis(ruimte > 0, "room to read into");
            const std::size_t stuk = std::min({std::size_t(ruimte), Stukgrootte, size - gelezen});
            if (stuk > 0)
                std::memcpy(buffer, data + gelezen, stuk);
            gelezen += stuk;
            return qint64(stuk);
        },
        [&](const char *, qint64 aantal) {
            Eis(!gestopt, "nothing handed over after a stop");
            Eis(aantal > 0 && aantal <= 64 * 1024, "pieces of at most the window");
            geschreven += aantal;
            gestopt = geschreven > Uitvoergrens;
            return !gestopt;
        });

    Eis(!gestopt || !uitgepakt, "a stop is reported");
    return 0;
}
