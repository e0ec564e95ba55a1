// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vervangmap.h"

#include <QFileInfo>

QString JournaalIn(const QString &map)
{
    return map + QStringLiteral("/journaal.json");
}

Vervangmap::Vervangmap(const QString &sjabloon)
    : m_map(sjabloon)
{ }

Vervangmap::~Vervangmap()
{
    if (m_map.isValid() && QFileInfo::exists(journaal()))
        m_map.setAutoRemove(false);
}
