// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bestandsfout.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Qt has no text of its own for many failures and then says "Unknown error".
QString MetSysteemtekst(const QString &reden, const QString &systeemtekst)
{
    if (systeemtekst.isEmpty() || systeemtekst == u"Unknown error")
        return reden;
    return reden + QStringLiteral(" (") + systeemtekst + u')';
}

bool SchijfIsVol(const QString &map)
{
    const QStorageInfo opslag(map);
    return opslag.isValid() && opslag.bytesAvailable() == 0;
}

} // namespace

QString Padtekst(const QString &pad)
{
    return u'"' + QDir::toNativeSeparators(pad) + u'"';
}

Fout Schrijffout(const QString &pad, const QString &reden)
{
    return Mislukt(QStringLiteral("kan %1 niet schrijven: %2").arg(Padtekst(pad), reden));
}

QString Schrijfreden(QFileDevice::FileError fout, const QString &systeemtekst, const QString &pad)
{
    const QString map = QFileInfo(pad).absolutePath();
    const QFileInfo mapinfo(map);
    QString reden;
    if (fout == QFileDevice::ResourceError || SchijfIsVol(map))
        reden = QStringLiteral("de schijf is vol");
    else if (!mapinfo.isDir())
        reden = QStringLiteral("de map %1 bestaat niet").arg(Padtekst(map));
    else if (!mapinfo.isWritable())
        reden = QStringLiteral("er is geen schrijfrecht in de map %1").arg(Padtekst(map));
    else if (fout == QFileDevice::PermissionsError)
        reden = QStringLiteral("er is geen toestemming om het bestand te schrijven");
    else if (fout == QFileDevice::OpenError)
        reden = QStringLiteral("het bestand kan niet worden aangemaakt");
    else if (fout == QFileDevice::RenameError)
        reden = QStringLiteral("het nieuwe bestand kan het oude niet vervangen");
    else
        reden = QStringLiteral("het schrijven is mislukt");
    return MetSysteemtekst(reden, systeemtekst);
}

QString Leesreden(QFileDevice::FileError fout, const QString &systeemtekst, const QString &pad)
{
    const QFileInfo info(pad);
    QString reden;
    if (!info.exists())
        reden = QStringLiteral("het bestand bestaat niet");
    else if (!info.isReadable() || fout == QFileDevice::PermissionsError)
        reden = QStringLiteral("er is geen leesrecht op het bestand");
    else if (fout == QFileDevice::OpenError)
        reden = QStringLiteral("het bestand kan niet worden geopend");
    else
        reden = QStringLiteral("het lezen is mislukt");
    return MetSysteemtekst(reden, systeemtekst);
}
