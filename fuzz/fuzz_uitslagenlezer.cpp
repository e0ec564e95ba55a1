// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eis.h"
#include "state/Grenzen.h"
#include "webpages/Uitslagenlezer.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer pagina;
    pagina.setData(bytes);
    pagina.open(QIODevice::ReadOnly);

    // What the player list relies on: rows with a player and a result, one date for all of them,
    // at most a round's worth; a failure has its reason.
    const Rondelezing lezing = LeesUitslagen(pagina);
    Eis(lezing.partijen.size() <= MaxNuitslagenPerRonde, "at most a round's worth of games");
    Eis(!lezing.fout || !lezing.fout->reden.isEmpty(), "a failure says why");
    for (const Partij &p : lezing.partijen) {
        Eis(p.datum == lezing.partijen.front().datum, "one date for the round");
        Eis(p.datum.size() == 8, "date of eight characters");
        Eis(!p.uitslag.isEmpty() && p.uitslag.size() <= 3, "result of one to three characters");
        Eis(!p.wit.isEmpty() || !p.zwart.isEmpty(), "at least one player");
        Eis(p.wit.isEmpty() || p.wit.contains(u", "), "white name normalised");
        Eis(p.zwart.isEmpty() || p.zwart.contains(u", "), "black name normalised");
    }
    return 0;
}
