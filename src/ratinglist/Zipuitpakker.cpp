#include "Zipuitpakker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringList>

#include <zip.h>

#include <memory>
#include <optional>

namespace {

using Archief = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Lidbestand = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

struct Uitpaklid
{
    zip_uint64_t index;
    QString pad; // below the target folder, steps joined by "/"
    bool map;
};

// A member written on Unix carries its file type in the upper half of the
// external attributes; these are the type bits and the value of a link.
constexpr zip_uint32_t Bestandssoortbits = 0170000;
constexpr zip_uint32_t Koppelingsoort = 0120000;

bool isKoppeling(zip_t *archief, zip_uint64_t index)
{
    zip_uint8_t systeem = 0;
    zip_uint32_t attributen = 0;
    return zip_file_get_external_attributes(archief, index, 0, &systeem, &attributen) == 0
        && systeem == ZIP_OPSYS_UNIX && ((attributen >> 16) & Bestandssoortbits) == Koppelingsoort;
}

// The steps of a member name, or nothing when the name could land outside the
// target folder. "\" counts as a separator too: some Windows tools write it,
// and on Windows it would be one anyway. A ":" is a drive, or further on an
// NTFS stream name; neither belongs in an archive of ours.
std::optional<QStringList> veiligeStappen(QString naam)
{
    naam.replace(u'\\', u'/');
    if (naam.startsWith(u'/'))
        return std::nullopt;
    QStringList stappen;
    for (const QString &stap : naam.split(u'/', Qt::SkipEmptyParts)) {
        if (stap == u".." || stap.contains(u':'))
            return std::nullopt;
        if (stap != u".")
            stappen.append(stap);
    }
    return stappen;
}

// A link already standing below the target folder would carry what we write
// elsewhere, so no step of the path may be one.
bool gaatDoorKoppeling(const QDir &doelmap, const QStringList &stappen)
{
    QString pad;
    for (const QString &stap : stappen) {
        pad += pad.isEmpty() ? stap : u'/' + stap;
        if (QFileInfo(doelmap.filePath(pad)).isSymLink())
            return true;
    }
    return false;
}

// Every member checked before the first byte is written, so a hostile archive
// leaves the target folder as it was.
std::optional<QList<Uitpaklid>> gecontroleerdeLeden(zip_t *archief, const QDir &doelmap)
{
    const zip_int64_t aantal = zip_get_num_entries(archief, 0);
    if (aantal < 0)
        return std::nullopt;
    QList<Uitpaklid> leden;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(aantal); ++index) {
        const char *naam = zip_get_name(archief, index, ZIP_FL_ENC_GUESS);
        if (naam == nullptr || isKoppeling(archief, index))
            return std::nullopt;
        const QString tekst = QString::fromUtf8(naam);
        const bool map = tekst.endsWith(u'/') || tekst.endsWith(u'\\');
        const std::optional<QStringList> stappen = veiligeStappen(tekst);
        if (!stappen || (stappen->isEmpty() && !map) || gaatDoorKoppeling(doelmap, *stappen))
            return std::nullopt;
        leden.append({index, stappen->join(u'/'), map});
    }
    return leden;
}

// Written beside the target and renamed over it, so a member that turns out
// damaged halfway leaves any earlier file of that name whole.
bool schrijfBestand(zip_t *archief, zip_uint64_t index, const QString &doel)
{
    zip_stat_t gegevens;
    if (zip_stat_index(archief, index, 0, &gegevens) != 0)
        return false;
    Lidbestand lid(zip_fopen_index(archief, index, 0), &zip_fclose);
    QSaveFile uit(doel);
    if (!lid || !uit.open(QIODevice::WriteOnly))
        return false;
    QByteArray blok(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t gelezen = zip_fread(lid.get(), blok.data(), static_cast<zip_uint64_t>(blok.size()));
        if (gelezen < 0)
            return false;
        if (gelezen == 0)
            break;
        if (uit.write(blok.constData(), gelezen) != gelezen)
            return false;
    }
    // Flushed first: data still in the buffer would reset the time on commit.
    if (!uit.flush())
        return false;
    if (gegevens.valid & ZIP_STAT_MTIME)
        uit.setFileTime(QDateTime::fromSecsSinceEpoch(gegevens.mtime), QFileDevice::FileModificationTime);
    return uit.commit();
}

} // namespace

bool UnzipFile(const QString &Filenaam, const QString &Dirnaam)
{
    try {
        // Strict opening: a file without a sound central directory is no archive.
        int fout = 0;
        const Archief archief(zip_open(QFile::encodeName(Filenaam).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &fout),
                              &zip_discard);
        if (!archief)
            return false;
        const QDir doelmap(Dirnaam);
        const std::optional<QList<Uitpaklid>> leden = gecontroleerdeLeden(archief.get(), doelmap);
        if (!leden || !QDir().mkpath(Dirnaam))
            return false;
        for (const Uitpaklid &lid : *leden) {
            const QString doel = doelmap.filePath(lid.pad);
            const bool gelukt = lid.map ? QDir().mkpath(doel)
                                        : QDir().mkpath(QFileInfo(doel).path())
                                              && schrijfBestand(archief.get(), lid.index, doel);
            if (!gelukt)
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}
