// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vervangmap.h"

#include <QFile>
#include <QFileInfo>

QString JournaalIn(const QString &map)
{
    return map + QStringLiteral("/journaal.json");
}

QString WerkmapmerkIn(const QString &map)
{
    return map + QStringLiteral("/.ratingrapportage-werkmap");
}

bool IsGemerkteWerkmap(const QString &map)
{
    const QFileInfo merk(WerkmapmerkIn(map));
    return merk.isFile() && !merk.isSymLink();
}

Vervangmap::Vervangmap(const QString &sjabloon)
    : m_map(sjabloon)
{
    if (!m_map.isValid())
        return;
    // A new file in a folder just made: nobody else can have put anything there.
    QFile merk(WerkmapmerkIn(m_map.path()));
    m_gemerkt = merk.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && merk.write("Werkmap van DORVAK-RATINGRAPPORTAGE; de volgende start ruimt haar op.\n") > 0 && merk.flush();
}

Vervangmap::~Vervangmap()
{
    if (m_map.isValid() && QFileInfo::exists(journaal()))
        m_map.setAutoRemove(false);
}
