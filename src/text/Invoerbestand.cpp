// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Invoerbestand.h"

#include "Bestandsfout.h"

#include <QFileInfo>

#include <algorithm>

QString Grootte(qint64 bytes)
{
    constexpr qint64 kB = 1024;
    constexpr qint64 MB = 1024 * kB;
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
    bytes.reserve(std::min(bestand.size(), maxBytes));
    qint64 gelezen = 0;
    QString reden;
    while (LeesBlok(bestand, maxBytes, gelezen, bytes, reden)) { }
    if (!reden.isEmpty())
        return Mislukt(QStringLiteral("%1 kan niet worden gelezen: %2").arg(Padtekst(bestand.fileName()), reden));
    return bytes;
}

bool LeesBlok(QIODevice &bron, qint64 maxBytes, qint64 &gelezen, QByteArray &doel, QString &reden)
{
    constexpr qint64 Blokgrootte = 64 * 1024;
    const qsizetype oud = doel.size();
    doel.resize(oud + Blokgrootte);
    const qint64 blok = bron.read(doel.data() + oud, Blokgrootte);
    doel.resize(oud + std::max<qint64>(blok, 0));
    if (blok < 0) {
        reden = QStringLiteral("het lezen is mislukt (%1)").arg(bron.errorString());
        return false;
    }
    gelezen += blok;
    if (gelezen > maxBytes) {
        reden = QStringLiteral("het bestand is groter dan %1").arg(Grootte(maxBytes));
        return false;
    }
    return blok > 0;
}
