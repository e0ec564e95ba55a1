// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bibliotheekpad.h"

#include <QDir>
#include <QFile>

// Converts a path to bytes for C libraries: UTF-8 with native separators on Windows, QFile's
// encoding elsewhere.
QByteArray Bibliotheekpad(const QString &pad)
{
#if defined(Q_OS_WIN)
    return QDir::toNativeSeparators(pad).toUtf8();
#else
    return QFile::encodeName(pad);
#endif
}
