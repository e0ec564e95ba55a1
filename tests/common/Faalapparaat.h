// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>

// A device that works for its first grens bytes and then fails: written to,
// it takes that many bytes and then refuses, like a full disk; read from, it
// hands out that much of data and then reports a read error (or the end, when
// grens covers all data).
class Faalapparaat : public QIODevice
{
public:
    Faalapparaat(qint64 grens, QByteArray data = {});

    const QByteArray &geschreven() const { return m_geschreven; }

protected:
    qint64 readData(char *doel, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 lengte) override;

private:
    qint64 m_grens;
    QByteArray m_data;
    qint64 m_gelezen = 0;
    QByteArray m_geschreven;
};
