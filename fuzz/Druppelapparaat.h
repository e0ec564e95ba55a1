// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>

#include <algorithm>
#include <cstring>

// Hands out a few bytes per read, so that line ends, CR LF pairs and the
// end-of-text byte fall across the reader's block boundaries.
class Druppelapparaat : public QIODevice
{
public:
    explicit Druppelapparaat(QByteArray data)
        : m_data(std::move(data))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *doel, qint64 maxSize) override
    {
        const qsizetype n = std::min({qsizetype(maxSize), qsizetype(7), m_data.size() - m_gelezen});
        std::memcpy(doel, m_data.constData() + m_gelezen, size_t(n));
        m_gelezen += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qsizetype m_gelezen = 0;
};
