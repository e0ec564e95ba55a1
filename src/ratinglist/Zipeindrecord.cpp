// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zipeindrecord.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 Eindrecordlengte = 22;
constexpr qint64 MaxCommentaar = 0xFFFF;
constexpr qint64 Zip64zoekerlengte = 20;
constexpr qint64 Zip64recordlengte = 56;

// A little-endian number of n bytes at van in bytes.
qint64 Getal(const QByteArray &bytes, qsizetype van, int n)
{
    quint64 waarde = 0;
    for (int i = n - 1; i >= 0; --i)
        waarde = (waarde << 8) | static_cast<unsigned char>(bytes[van + i]);
    // A count beyond qint64 is no archive of ours; as the largest it is refused like one.
    return waarde > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(waarde);
}

QByteArray LeesOp(QIODevice &bestand, qint64 positie, qint64 lengte)
{
    if (positie < 0 || !bestand.seek(positie))
        return {};
    return bestand.read(lengte);
}

// The member count of the Zip64 end record that the locator before the end
// record points to; it stands just before that locator when the pointer is off
// (an archive with bytes in front of it).
std::optional<qint64> Zip64leden(QIODevice &bestand, qint64 eindrecord)
{
    const QByteArray zoeker = LeesOp(bestand, eindrecord - Zip64zoekerlengte, Zip64zoekerlengte);
    if (zoeker.size() != Zip64zoekerlengte || !zoeker.startsWith("PK\x06\x07"))
        return std::nullopt;
    for (const qint64 plek : {Getal(zoeker, 8, 8), eindrecord - Zip64zoekerlengte - Zip64recordlengte}) {
        const QByteArray record = LeesOp(bestand, plek, Zip64recordlengte);
        if (record.size() == Zip64recordlengte && record.startsWith("PK\x06\x06"))
            return std::max(Getal(record, 24, 8), Getal(record, 32, 8));
    }
    return std::nullopt;
}

} // namespace

std::optional<Zipeindrecord> LeesZipeindrecord(QIODevice &bestand)
{
    const qint64 grootte = bestand.size();
    const qint64 begin = std::max<qint64>(0, grootte - Eindrecordlengte - MaxCommentaar);
    const QByteArray staart = LeesOp(bestand, begin, grootte - begin);
    const qsizetype plek = staart.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (plek < 0 || staart.size() - plek < Eindrecordlengte)
        return std::nullopt;
    const qint64 positie = begin + plek;
    // 0xFFFF says "see the Zip64 record"; any other count is taken as meant too,
    // the larger one deciding.
    const qint64 eigen = std::max(Getal(staart, plek + 8, 2), Getal(staart, plek + 10, 2));
    const std::optional<qint64> zip64 = Zip64leden(bestand, positie);
    const qint64 leden = !zip64 ? eigen : (eigen == 0xFFFF ? *zip64 : std::max(*zip64, eigen));
    return Zipeindrecord{positie, leden, Getal(staart, plek + 12, 4), Getal(staart, plek + 16, 4)};
}
