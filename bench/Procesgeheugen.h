// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

// A memory figure of the process, "VmRSS:" or "VmHWM:", in bytes where the system tells it (Linux), else nothing.
inline std::optional<double> Statusgeheugen(const QByteArray &sleutel)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &regel : status.readAll().split('\n'))
        if (regel.startsWith(sleutel))
            return regel.mid(sleutel.size()).trimmed().split(' ').value(0).toDouble() * 1024;
    return std::nullopt;
}

// The process's resident memory.
inline std::optional<double> Procesgeheugen()
{
    return Statusgeheugen("VmRSS:");
}

// The most resident memory the process has had so far.
inline std::optional<double> Piekgeheugen()
{
    return Statusgeheugen("VmHWM:");
}
