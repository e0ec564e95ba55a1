// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zipuitpakker.h"

#include "Deflate64.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Bestandsvervanging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <zlib.h>

namespace {

using Archief = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Lidbestand = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Resultaat<Archief> OpenArchief(const QString &pad)
{
    // libzip would wait for ever on a FIFO, and a directory is no archive either.
    const QFileInfo info(pad);
    if (!info.exists())
        return Mislukt(QStringLiteral("het bestand %1 bestaat niet").arg(Padtekst(pad)));
    if (!info.isFile())
        return Mislukt(QStringLiteral("%1 is geen gewoon bestand").arg(Padtekst(pad)));
    int code = 0;
    // Strict opening: a file without a sound central directory is no archive.
    Archief archief(zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code), &zip_discard);
    if (archief)
        return archief;
    switch (code) {
    case ZIP_ER_NOZIP: return Mislukt(QStringLiteral("het bestand is geen ZIP-archief"));
    case ZIP_ER_INCONS: return Mislukt(QStringLiteral("het ZIP-archief is beschadigd"));
    default: {
        zip_error_t fout;
        zip_error_init_with_code(&fout, code);
        const QString tekst = QString::fromLocal8Bit(zip_error_strerror(&fout));
        zip_error_fini(&fout);
        return Mislukt(QStringLiteral("het bestand kan niet worden gelezen (%1)").arg(tekst));
    }
    }
}

// Unpacks one member to pad, stopping as soon as it gives more than it declared.
// libzip unpacks stored and Deflate members itself and checks their CRC; a
// Deflate64 member it hands over packed, for our own decoder and CRC check.
Resultaat<void> SchrijfLid(zip_t *archief, const Zipled &lid, const QString &pad)
{
    const bool deflate64 = lid.methode == ZIP_CM_DEFLATE64;
    Lidbestand bron(zip_fopen_index(archief, lid.index, deflate64 ? ZIP_FL_COMPRESSED : 0), &zip_fclose);
    if (!bron)
        return Lidfout(
            lid.naam,
            QStringLiteral("kan niet worden gelezen (%1)").arg(QString::fromLocal8Bit(zip_strerror(archief))));
    AtomischBestand uit(pad);
    if (!uit.open())
        return Mislukt(uit.melding());

    qint64 geschreven = 0;
    uLong crc = crc32(0, nullptr, 0);
    std::optional<Fout> fout;
    const auto schrijf = [&](const char *data, qint64 lengte) {
        geschreven += lengte;
        if (geschreven > lid.grootte) {
            fout = Lidfout(lid.naam,
                           QStringLiteral("bevat meer dan de %1 bytes die het archief opgeeft").arg(lid.grootte));
            return false;
        }
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data), size_t(lengte));
        if (!uit.schrijf(QByteArrayView(data, lengte))) {
            fout = Mislukt(uit.melding());
            return false;
        }
        return true;
    };
    const auto lees = [&bron](char *doel, qint64 maximum) -> qint64 {
        return zip_fread(bron.get(), doel, static_cast<zip_uint64_t>(maximum));
    };

    if (deflate64) {
        const QString reden = Inflate64(lees, schrijf);
        if (fout)
            return *fout;
        if (!reden.isEmpty())
            return Lidfout(lid.naam, QStringLiteral("is beschadigd (%1)").arg(reden));
        if (crc != lid.crc)
            return Lidfout(lid.naam, QStringLiteral("is beschadigd (CRC error)"));
    } else {
        QByteArray blok(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 gelezen = lees(blok.data(), blok.size());
            if (gelezen < 0)
                return Lidfout(
                    lid.naam,
                    QStringLiteral("is beschadigd (%1)").arg(QString::fromLocal8Bit(zip_file_strerror(bron.get()))));
            if (gelezen == 0)
                break;
            if (!schrijf(blok.constData(), gelezen))
                return *fout;
        }
    }
    if (geschreven != lid.grootte)
        return Lidfout(lid.naam, QStringLiteral("is onvolledig"));
    if (lid.tijd >= 0 && !uit.zetWijzigingstijd(QDateTime::fromSecsSinceEpoch(lid.tijd)))
        return Mislukt(uit.melding());
    if (!uit.voltooi())
        return Mislukt(uit.melding());
    return {};
}

// Makes map and the folders above it that are missing, noting each one made
// so that a failure can take them away again.
Resultaat<void> MaakMap(const QString &map, QStringList &gemaakt)
{
    const QFileInfo info(map);
    if (info.isDir())
        return {};
    if (info.exists() || info.isSymLink())
        return Mislukt(QStringLiteral("op de plaats van de map %1 staat een bestand").arg(Padtekst(map)));
    if (const Resultaat<void> boven = MaakMap(info.absolutePath(), gemaakt); !boven)
        return boven;
    if (!QDir().mkdir(map))
        return Mislukt(QStringLiteral("de map %1 kan niet worden aangemaakt").arg(Padtekst(map)));
    gemaakt.append(map);
    return {};
}

void RuimMappenOp(const QStringList &gemaakt)
{
    for (auto map = gemaakt.crbegin(); map != gemaakt.crend(); ++map)
        QDir().rmdir(*map);
}

// Puts the unpacked members in place below doelmap, all or none.
Resultaat<QStringList> ZetOpZijnPlaats(const QList<Zipled> &leden, const QString &tijdelijk, const QString &doelmap)
{
    QStringList gemaakt;
    QMap<QString, Vervanging> vervangingen; // a later member of the same path replaces an earlier one
    QStringList volgorde;
    Resultaat<void> gelukt = MaakMap(doelmap, gemaakt);
    for (const Zipled &lid : leden) {
        if (!gelukt)
            break;
        const QString doel = QDir(doelmap).filePath(lid.pad);
        gelukt = MaakMap(lid.map ? doel : QFileInfo(doel).absolutePath(), gemaakt);
        if (lid.map || vervangingen.contains(lid.pad))
            continue;
        volgorde.append(lid.pad);
        vervangingen.insert(lid.pad,
                            {QDir(tijdelijk).filePath(lid.pad), doel,
                             QDir(tijdelijk).filePath(QStringLiteral(".oud/%1").arg(volgorde.size()))});
    }
    if (gelukt) {
        QList<Vervanging> lijst;
        for (const QString &pad : std::as_const(volgorde))
            lijst.append(vervangingen.value(pad));
        if (!lijst.isEmpty() && !QDir().mkpath(QDir(tijdelijk).filePath(QStringLiteral(".oud"))))
            gelukt = Mislukt(QStringLiteral("kan geen tijdelijke map maken in %1").arg(Padtekst(tijdelijk)));
        else
            gelukt = VervangAlle(lijst);
    }
    if (!gelukt) {
        RuimMappenOp(gemaakt);
        return gelukt.fout();
    }
    return volgorde;
}

} // namespace

Resultaat<Uitgepakt> UnzipFile(const QString &Filenaam, const QString &Dirnaam, const Uitpakgrenzen &grenzen,
                               const Ledenkeuze &uitpakken)
{
    const Resultaat<Archief> archief = OpenArchief(Filenaam);
    if (!archief)
        return archief.fout();
    const QString doelmap = QFileInfo(Dirnaam).absoluteFilePath();
    const Resultaat<Zipinhoud> inhoud = LeesZipinhoud(archief->get(), QDir(doelmap), grenzen, uitpakken);
    if (!inhoud)
        return inhoud.fout();

    // Beside the target, so that putting the members in place is a rename on one file system.
    const QFileInfo doel(doelmap);
    QStringList bovenmappen;
    if (const Resultaat<void> boven = MaakMap(doel.absolutePath(), bovenmappen); !boven)
        return boven.fout();
    auto opruimen = qScopeGuard([&bovenmappen] { RuimMappenOp(bovenmappen); });
    QTemporaryDir tijdelijk(doel.absolutePath() + QStringLiteral("/.") + doel.fileName()
                            + QStringLiteral("-uitpakken-XXXXXX"));
    if (!tijdelijk.isValid())
        return Mislukt(QStringLiteral("kan geen tijdelijke map maken in %1").arg(Padtekst(doel.absolutePath())));

    for (const Zipled &lid : inhoud->leden) {
        const QString pad = tijdelijk.filePath(lid.pad);
        if (!QDir().mkpath(lid.map ? pad : QFileInfo(pad).absolutePath()))
            return Mislukt(
                QStringLiteral("de map %1 kan niet worden aangemaakt").arg(Padtekst(QFileInfo(pad).absolutePath())));
        if (lid.map)
            continue;
        if (const Resultaat<void> geschreven = SchrijfLid(archief->get(), lid, pad); !geschreven)
            return geschreven.fout();
    }
    const Resultaat<QStringList> geplaatst = ZetOpZijnPlaats(inhoud->leden, tijdelijk.path(), doelmap);
    if (!geplaatst)
        return geplaatst.fout();
    opruimen.dismiss();
    return Uitgepakt{*geplaatst, inhoud->overgeslagen};
}
