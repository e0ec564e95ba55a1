// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faalapparaat.h"

#include <algorithm>
#include <cstring>

// Simulates a device that breaks partway, with separate counts for bytes read and bytes written
// against the same m_grens. It opens itself, unbuffered, so it is ready once constructed.
Faalapparaat::Faalapparaat(qint64 grens, QByteArray data)
    : m_grens(grens)
    , m_data(std::move(data))
{
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

qint64 Faalapparaat::readData(char *doel, qint64 maxSize)
{
    // With m_grens 4 and 10 bytes of data, reading past the fourth byte gives -1; with m_grens 10
    // and 4 bytes, it gives 0.
    const qint64 beschikbaar = std::min<qint64>(m_grens, m_data.size()) - m_gelezen;
    if (beschikbaar <= 0)
        return m_grens < m_data.size() ? -1 : 0;
    const qint64 n = std::min(maxSize, beschikbaar);
    std::memcpy(doel, m_data.constData() + m_gelezen, size_t(n));
    m_gelezen += n;
    return n;
}

qint64 Faalapparaat::writeData(const char *data, qint64 lengte)
{
    const qint64 ruimte = m_grens - m_geschreven.size();
    if (ruimte <= 0)
        return -1;
    const qint64 n = std::min(lengte, ruimte);
    m_geschreven.append(data, n);
    return n;
}
