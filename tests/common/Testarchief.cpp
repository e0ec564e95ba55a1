#include "Testarchief.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

QByteArray Zipbytes(const QList<Testlid> &leden)
{
    // libzip writes archives to a file; the bytes are read back from there.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("test.zip"));
    int fout = 0;
    zip_t *archief = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    if (archief == nullptr)
        return {};
    for (const Testlid &lid : leden) {
        const QByteArray naam = lid.naam.toUtf8();
        if (lid.soort == Testlid::Map) {
            zip_dir_add(archief, naam.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        const auto lengte = static_cast<zip_uint64_t>(lid.inhoud.size());
        zip_source_t *bron = zip_source_buffer(archief, lid.inhoud.constData(), lengte, 0);
        const zip_int64_t index = zip_file_add(archief, naam.constData(), bron, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(bron);
            zip_discard(archief);
            return {};
        }
        const auto i = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archief, i, lid.soort == Testlid::Ingepakt ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (lid.soort == Testlid::Koppeling)
            zip_file_set_external_attributes(archief, i, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
        if (lid.tijd != 0)
            zip_file_set_mtime(archief, i, lid.tijd, 0);
    }
    if (zip_close(archief) != 0) {
        zip_discard(archief);
        return {};
    }
    return InhoudVanBestand(pad);
}

Mapinhoud InhoudVan(const QString &map)
{
    Mapinhoud inhoud;
    const QDir basis(map);
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString naam = basis.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            inhoud.insert(naam, "-> " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            inhoud.insert(naam + u'/', {});
        } else {
            QFile bestand(info.filePath());
            inhoud.insert(naam, bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : "<onleesbaar>");
        }
    }
    return inhoud;
}

char *toString(const Mapinhoud &inhoud)
{
    QByteArray tekst;
    for (auto it = inhoud.cbegin(); it != inhoud.cend(); ++it) {
        tekst += "\n    " + it.key().toUtf8();
        if (!it.key().endsWith(u'/'))
            tekst += " = " + it.value().left(60).toPercentEncoding(" ->/;,");
    }
    return qstrdup(tekst.isEmpty() ? "(leeg)" : tekst.constData());
}

bool Maak(const QString &map, const Mapinhoud &inhoud)
{
    const QDir basis(map);
    for (auto it = inhoud.cbegin(); it != inhoud.cend(); ++it) {
        const QString pad = basis.filePath(it.key());
        if (it.key().endsWith(u'/')) {
            if (!QDir().mkpath(pad))
                return false;
            continue;
        }
        QFile bestand(pad);
        if (!QDir().mkpath(QFileInfo(pad).path()) || !bestand.open(QIODevice::WriteOnly)
            || bestand.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

QByteArray InhoudVanBestand(const QString &pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}
