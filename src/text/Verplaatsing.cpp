// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Verplaatsing.h"

#include "Bestandsfout.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

bool Bestaat(const QString &pad)
{
    std::error_code fout;
    return std::filesystem::exists(std::filesystem::symlink_status(QFileInfo(pad).filesystemFilePath(), fout));
}

Resultaat<void> Verplaats(const QString &van, const QString &naar)
{
    // std::filesystem::rename replaces an existing naar, which must stay.
    if (Bestaat(naar))
        return Mislukt(QStringLiteral("er staat al een bestand op de plaats %1").arg(Padtekst(naar)));
    const QFileInfo doel(naar);
    std::error_code fout;
    std::filesystem::rename(QFileInfo(van).filesystemFilePath(), doel.filesystemFilePath(), fout);
    if (!fout)
        return {};
    const QString systeemtekst = QString::fromStdString(fout.message());
    if (fout == std::errc::cross_device_link)
        return Mislukt(QStringLiteral("de map %1 ligt op een andere schijf dan de map %2 (%3)")
                           .arg(Padtekst(doel.absolutePath()), Padtekst(QFileInfo(van).absolutePath()), systeemtekst));
    return Mislukt(QStringLiteral("het verplaatsen is mislukt (%1)").arg(systeemtekst));
}
