// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Invoerbestand.h"

#include "Bestandsfout.h"

#include <QFileInfo>

#include <algorithm>

// Reads input within a byte limit and turns failures into Dutch reasons. OpenInvoerbestand checks
// the path before opening it, LeesBegrensd gathers a whole file, and Blokbron hands out one block
// at a time. The last two both read through LeesBlok, which adds to a running total that its
// caller keeps. The limit therefore holds while reading too, whatever size was reported at
// opening.
QString Grootte(qint64 bytes)
{
    constexpr qint64 kB = 1024;
    constexpr qint64 MB = 1024 * kB;
    // Only whole multiples get the larger unit, so no bound is shown rounded: 8388608 gives "8
    // MB", but 1536 gives "1536 bytes".
    if (bytes >= MB && bytes % MB == 0)
        return QStringLiteral("%1 MB").arg(bytes / MB);
    if (bytes >= kB && bytes % kB == 0)
        return QStringLiteral("%1 kB").arg(bytes / kB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

Resultaat<std::unique_ptr<QFile>> OpenInvoerbestand(const QString &pad, qint64 maxBytes)
{
    const QFileInfo info(pad);
    if (!info.exists())
        return Mislukt(QStringLiteral("%1 bestaat niet").arg(Padtekst(pad)));
    if (!info.isFile())
        return Mislukt(QStringLiteral("%1 is geen gewoon bestand").arg(Padtekst(pad)));
    if (info.size() > maxBytes)
        return Mislukt(QStringLiteral("%1 is groter dan %2").arg(Padtekst(pad), Grootte(maxBytes)));
    auto bestand = std::make_unique<QFile>(pad);
    if (!bestand->open(QIODevice::ReadOnly))
        return Mislukt(QStringLiteral("%1 kan niet worden gelezen: %2")
                           .arg(Padtekst(pad), Leesreden(bestand->error(), bestand->errorString(), pad)));
    return bestand;
}

Resultaat<QByteArray> LeesBegrensd(QFile &bestand, qint64 maxBytes)
{
    QByteArray bytes;
    // The reported size is only a hint for the reservation, capped at maxBytes; append grows the
    // buffer when more arrives.
    bytes.reserve(std::min(bestand.size(), maxBytes));
    QByteArray blok(64 * 1024, Qt::Uninitialized);
    qint64 gelezen = 0;
    for (;;) {
        const Resultaat<qint64> n = LeesBlok(bestand, blok, maxBytes, gelezen);
        if (!n)
            return Mislukt(
                QStringLiteral("%1 kan niet worden gelezen: %2").arg(Padtekst(bestand.fileName()), n.reden()));
        if (*n == 0)
            return bytes;
        bytes.append(blok.constData(), *n);
    }
}

Resultaat<qint64> LeesBlok(QIODevice &bron, QByteArray &blok, qint64 maxBytes, qint64 &gelezen)
{
    const qint64 n = bron.read(blok.data(), blok.size());
    if (n < 0)
        return Mislukt(QStringLiteral("het lezen is mislukt (%1)").arg(bron.errorString()));
    // Counted before the test: a total equal to maxBytes still passes, and a block that goes over
    // it is refused whole.
    gelezen += n;
    if (gelezen > maxBytes)
        return Mislukt(QStringLiteral("het bestand is groter dan %1").arg(Grootte(maxBytes)));
    return n;
}

Blokbron::Blokbron(QIODevice &bron, qint64 maxBytes)
    : m_bron(bron)
    , m_maxBytes(maxBytes)
    , m_blok(64 * 1024, Qt::Uninitialized)
{ }

std::optional<QByteArrayView> Blokbron::volgend()
{
    if (m_einde)
        return std::nullopt;
    const Resultaat<qint64> gelezen = LeesBlok(m_bron, m_blok, m_maxBytes, m_gelezen);
    if (!gelezen || *gelezen == 0) {
        // The end of the text passes no Fout, so that fout() tells it apart from a failure.
        stop(gelezen ? std::nullopt : std::optional<Fout>(gelezen.fout()));
        return std::nullopt;
    }
    return QByteArrayView(m_blok.constData(), *gelezen);
}

void Blokbron::stop(std::optional<Fout> fout)
{
    m_einde = true;
    // A stop without a reason leaves an earlier failure standing.
    if (fout)
        m_fout = std::move(fout);
}

Resultaat<QByteArray> LeesInvoerbestand(const QString &pad, qint64 maxBytes)
{
    const Resultaat<std::unique_ptr<QFile>> bestand = OpenInvoerbestand(pad, maxBytes);
    if (!bestand)
        return bestand.fout();
    // The first star reaches the unique_ptr, the second its file, which closes when bestand goes
    // out of scope.
    return LeesBegrensd(**bestand, maxBytes);
}
