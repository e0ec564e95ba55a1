// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bestandsfout.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <initializer_list>

namespace {

// Qt has no text of its own for many failures and then says "Unknown error".
QString MetSysteemtekst(const QString &reden, const QString &systeemtekst)
{
    // Without usable system text the reason stands alone, so no empty parentheses follow it.
    if (systeemtekst.isEmpty() || systeemtekst == u"Unknown error")
        return reden;
    return reden + QStringLiteral(" (") + systeemtekst + u')';
}

// A cause of a failure and whether it holds, in the order they are to be tried.
struct Oorzaak
{
    bool geldt;
    QString reden;
};

// The first cause that holds, else anders; the system's words added.
QString EersteOorzaak(std::initializer_list<Oorzaak> oorzaken, const QString &anders, const QString &systeemtekst)
{
    // The list is built before the call, so every condition has been evaluated by now; the order
    // decides only which text wins.
    const auto geldend = std::find_if(oorzaken.begin(), oorzaken.end(), [](const Oorzaak &o) { return o.geldt; });
    return MetSysteemtekst(geldend == oorzaken.end() ? anders : geldend->reden, systeemtekst);
}

bool SchijfIsVol(const QString &map)
{
    const QStorageInfo opslag(map);
    // A volume that cannot be determined counts as not full, which leaves the later causes their
    // turn.
    return opslag.isValid() && opslag.bytesAvailable() == 0;
}

} // namespace

QString Padtekst(const QString &pad)
{
    return u'"' + QDir::toNativeSeparators(pad) + u'"';
}

Fout Schrijffout(const QString &pad, const QString &reden)
{
    // The two-argument arg() fills both places in one pass, so a file named "a%2.txt" keeps its
    // %2.
    return AlsSchrijffout(Mislukt(QStringLiteral("kan %1 niet schrijven: %2").arg(Padtekst(pad), reden)));
}

Fout AlsSchrijffout(Fout fout)
{
    // Only the flag changes, on a copy of the caller's failure; the wording stays.
    fout.bijSchrijven = true;
    return fout;
}

QString Schrijfreden(QFileDevice::FileError fout, const QString &systeemtekst, const QString &pad)
{
    const QString map = QFileInfo(pad).absolutePath();
    const QFileInfo mapinfo(map);
    // Order matters: a missing folder is also not writable, so testing that first would blame
    // permissions. OpenError on a path in a missing folder thus gives "de map … bestaat niet", and
    // the general texts for the error codes come last.
    return EersteOorzaak(
        {
            {fout == QFileDevice::ResourceError || SchijfIsVol(map), QStringLiteral("de schijf is vol")},
            {!mapinfo.isDir(), QStringLiteral("de map %1 bestaat niet").arg(Padtekst(map))},
            {!mapinfo.isWritable(), QStringLiteral("er is geen schrijfrecht in de map %1").arg(Padtekst(map))},
            {fout == QFileDevice::PermissionsError,
             QStringLiteral("er is geen toestemming om het bestand te schrijven")},
            {fout == QFileDevice::OpenError, QStringLiteral("het bestand kan niet worden aangemaakt")},
            {fout == QFileDevice::RenameError, QStringLiteral("het nieuwe bestand kan het oude niet vervangen")},
        },
        QStringLiteral("het schrijven is mislukt"), systeemtekst);
}

QString Leesreden(QFileDevice::FileError fout, const QString &systeemtekst, const QString &pad)
{
    const QFileInfo info(pad);
    // A missing file is not readable either, so existence is tested first. QFileInfo follows
    // links, so a dangling link is reported as a file that does not exist.
    return EersteOorzaak(
        {
            {!info.exists(), QStringLiteral("het bestand bestaat niet")},
            {!info.isReadable() || fout == QFileDevice::PermissionsError,
             QStringLiteral("er is geen leesrecht op het bestand")},
            {fout == QFileDevice::OpenError, QStringLiteral("het bestand kan niet worden geopend")},
        },
        QStringLiteral("het lezen is mislukt"), systeemtekst);
}
