// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file as the start reads it: whatever it holds, every address
// the program would fetch from is an https:// one, and a file not read at
// all leaves every address the built-in one, with one sentence saying why.

#include "Eis.h"
#include "ratinglist/Instellingenbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir map(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/rr-fuzz-XXXXXX"));
    static const Downloadinstellingen ingebouwd;
    const QString pad = map.filePath(QStringLiteral("ratingrapportage.ini"));
    {
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        bestand.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const Gelezeninstellingen gelezen = LeesInstellingenbestand(pad);
    for (const QChar soort : {u'K', u'R', u'S'}) {
        const QString adres = gelezen.instellingen.adres(soort);
        Eis(adres.startsWith(QStringLiteral("https://")), "every address an https:// one");
        if (gelezen.bestandGenegeerd)
            Eis(adres == ingebouwd.adres(soort), "a file not read leaves the built-in address");
    }
    if (gelezen.bestandGenegeerd)
        Eis(gelezen.genegeerd.size() == 1, "one sentence for a file not read");
    return 0;
}
