// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Verplaatsing.h"

#include "Bestandsfout.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <QDir>

#include <windows.h>
#endif

namespace {

Fout AndereSchijf(const QString &van, const QString &naar, const QString &systeemtekst)
{
    return Mislukt(QStringLiteral("de map %1 ligt op een andere schijf dan de map %2 (%3)")
                       .arg(Padtekst(QFileInfo(naar).absolutePath()), Padtekst(QFileInfo(van).absolutePath()),
                            systeemtekst));
}

Fout Bezet(const QString &naar)
{
    return Mislukt(QStringLiteral("er staat al een bestand op de plaats %1").arg(Padtekst(naar)));
}

#if defined(Q_OS_WIN)

// MoveFileExW with no flags: never over an existing file or folder, and never
// a copy (the standard library's rename on Windows asks for both). Within one
// volume this is a rename, for folders too.
Resultaat<void> Hernoem(const QString &van, const QString &naar)
{
    const QString bron = QDir::toNativeSeparators(QFileInfo(van).absoluteFilePath());
    const QString doel = QDir::toNativeSeparators(QFileInfo(naar).absoluteFilePath());
    if (MoveFileExW(reinterpret_cast<LPCWSTR>(bron.utf16()), reinterpret_cast<LPCWSTR>(doel.utf16()), 0))
        return {};
    const DWORD code = GetLastError();
    const QString systeemtekst = QString::fromStdString(std::system_category().message(int(code))).trimmed();
    switch (code) {
    case ERROR_NOT_SAME_DEVICE: return AndereSchijf(van, naar, systeemtekst);
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return Bezet(naar);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Mislukt(QStringLiteral("een ander programma heeft %1 geopend (%2)").arg(Padtekst(van), systeemtekst));
    default: return Mislukt(QStringLiteral("het verplaatsen is mislukt (%1)").arg(systeemtekst));
    }
}

#else

Resultaat<void> Hernoem(const QString &van, const QString &naar)
{
    std::error_code fout;
    std::filesystem::rename(QFileInfo(van).filesystemFilePath(), QFileInfo(naar).filesystemFilePath(), fout);
    if (!fout)
        return {};
    const QString systeemtekst = QString::fromStdString(fout.message());
    if (fout == std::errc::cross_device_link)
        return AndereSchijf(van, naar, systeemtekst);
    return Mislukt(QStringLiteral("het verplaatsen is mislukt (%1)").arg(systeemtekst));
}

#endif

} // namespace

bool Bestaat(const QString &pad)
{
    std::error_code fout;
    return std::filesystem::exists(std::filesystem::symlink_status(QFileInfo(pad).filesystemFilePath(), fout));
}

Resultaat<void> Verplaats(const QString &van, const QString &naar)
{
    // rename(2) replaces an existing naar (an empty folder too), which must stay.
    if (Bestaat(naar))
        return Bezet(naar);
    return Hernoem(van, naar);
}
