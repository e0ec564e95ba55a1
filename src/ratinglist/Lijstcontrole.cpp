// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lijstcontrole.h"

#include "Ratinglijst.h"
#include "text/AnsiTekst.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Invoerbestand.h"

#include <QBuffer>
#include <QDebug>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

constexpr QByteArrayView Utf8kenmerk = "\xEF\xBB\xBF";

// Bytes no Windows-1252 text holds: NUL, and the five the code page leaves undefined.
bool IsAnsiTekst(const QByteArray &bytes)
{
    for (const char teken : bytes) {
        const auto b = static_cast<unsigned char>(teken);
        if (b == 0x00 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

// With or without a byte-order mark: text in Latin letters has a zero in
// every other byte, on one side of each pair and hardly ever on the other.
bool IsUtf16(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const qsizetype paren = std::min<qsizetype>(bytes.size(), 4096) / 2;
    qsizetype nulVoor = 0;
    qsizetype nulAchter = 0;
    for (qsizetype i = 0; i < paren; ++i) {
        nulVoor += bytes[2 * i] == '\0';
        nulAchter += bytes[2 * i + 1] == '\0';
    }
    const auto meeste = [paren](qsizetype n) { return n * 2 > paren; };
    const auto weinig = [paren](qsizetype n) { return n * 10 < paren; };
    return (meeste(nulVoor) && weinig(nulAchter)) || (meeste(nulAchter) && weinig(nulVoor));
}

bool IsGetal(QStringView veld)
{
    bool getal = false;
    [[maybe_unused]] const qlonglong waarde = veld.toLongLong(&getal);
    return getal;
}

// Whether a list line looks like a player's line with scheiding between its fields.
bool IsLijstspelerregel(QStringView regel, QChar scheiding)
{
    return regel.count(scheiding) >= 6 && IsGetal(regel.left(regel.indexOf(scheiding)));
}

// Whether Windows-1252 text looks like a rating list; why not otherwise.
Resultaat<void> LijktRatinglijst(const QByteArray &ansi)
{
    if (!IsAnsiTekst(ansi))
        return Mislukt(QStringLiteral("de lijst is geen tekstbestand"));
    QBuffer buffer;
    buffer.setData(ansi);
    buffer.open(QIODevice::ReadOnly);
    qsizetype regels = 0;
    qsizetype spelerregels = 0;
    qsizetype kommaregels = 0; // the same with "," between the fields
    const Resultaat<void> gelezen = LoopLijstDoor(buffer, [&](QStringView regel, qsizetype) {
        if (!regel.trimmed().isEmpty()) {
            ++regels;
            spelerregels += IsLijstspelerregel(regel, u';');
            kommaregels += IsLijstspelerregel(regel, u',');
        }
        return true;
    });
    if (!gelezen)
        return gelezen;
    if (spelerregels * 2 > regels)
        return {};
    // A list saved again by a spreadsheet in another country's settings.
    if (kommaregels * 2 > regels)
        return Mislukt(QStringLiteral("de velden zijn door komma's gescheiden, niet door puntkomma's"));
    return Mislukt(QStringLiteral("de lijst lijkt geen ratinglijst: van de %1 regels hebben er %2 minstens "
                                  "zeven velden met een relatienummer vooraan")
                       .arg(regels)
                       .arg(spelerregels));
}

bool IsAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// The list as Windows-1252 when it is UTF-8; nothing when it is not.
std::optional<Resultaat<QByteArray>> UitUtf8(const QByteArray &bytes)
{
    const bool kenmerk = bytes.startsWith(Utf8kenmerk);
    if (!kenmerk && IsAscii(bytes))
        return std::nullopt; // the same bytes either way
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8(kenmerk ? bytes.sliced(Utf8kenmerk.size()) : bytes);
    if (utf8.hasError()) {
        if (kenmerk)
            return Mislukt(QStringLiteral("de lijst begint als UTF-8-tekst, maar is het niet"));
        return std::nullopt; // Windows-1252, as a list should be
    }
    if (const qsizetype i = EersteNietAnsi(tekst); i >= 0) {
        // A name the pages cannot write would never be found.
        const qsizetype lengte = tekst.at(i).isHighSurrogate() ? 2 : 1;
        return Mislukt(QStringLiteral("de lijst is in UTF-8 opgeslagen en regel %1 heeft het teken \"%2\", dat niet "
                                      "in Windows-1252 (de tekenset van de uitslagen) past")
                           .arg(QStringView(tekst).left(i).count(u'\n') + 1)
                           .arg(tekst.mid(i, lengte)));
    }
    return NaarAnsi(tekst);
}

} // namespace

QDebug operator<<(QDebug debug, const Nieuwelijst &lijst)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Nieuwelijst(" << lijst.bestandsnaam << ", " << lijst.opmerking << ')';
    return debug;
}

Resultaat<Gecontroleerdelijst> ControleerRatinglijst(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return Mislukt(QStringLiteral("de lijst is leeg"));
    if (IsUtf16(bytes))
        return Mislukt(QStringLiteral("de lijst is opgeslagen als UTF-16-tekst, niet als ANSI- of UTF-8-tekst"));
    Gecontroleerdelijst lijst{bytes, {}};
    if (const std::optional<Resultaat<QByteArray>> omgezet = UitUtf8(bytes)) {
        if (!*omgezet)
            return omgezet->fout();
        lijst = {**omgezet, QStringLiteral("De lijst was in UTF-8 opgeslagen en is omgezet.")};
    }
    if (const Resultaat<void> lijkt = LijktRatinglijst(lijst.ansi); !lijkt)
        return lijkt.fout();
    return lijst;
}

Resultaat<void> SchrijfLijst(const QString &pad, const QByteArray &bytes, const QDateTime &wijzigingstijd)
{
    if (const Resultaat<void> geschreven = SchrijfAtomisch(pad, bytes, wijzigingstijd); !geschreven)
        return Schrijffout(pad, geschreven.reden());
    return {};
}
