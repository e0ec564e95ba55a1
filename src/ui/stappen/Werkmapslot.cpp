// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Werkmapslot.h"

QString Werkmapslotpad(const QString &programDir)
{
    return programDir + QStringLiteral("/.ratingrapportage.lock");
}

Resultaat<std::unique_ptr<QLockFile>> NeemWerkmapIn(const QString &programDir)
{
    auto slot = std::make_unique<QLockFile>(Werkmapslotpad(programDir));
    // Not stale by age: a session may well run for hours.
    slot->setStaleLockTime(0);
    if (slot->tryLock(0))
        return slot;
    if (slot->error() == QLockFile::LockFailedError)
        return Mislukt(QStringLiteral("DORVAK-RATINGRAPPORTAGE is al geopend in deze map"));
    return std::unique_ptr<QLockFile>();
}
