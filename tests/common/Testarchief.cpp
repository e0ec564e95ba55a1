#include "Testarchief.h"

#include "Hulp.h"
#include "Testbestanden.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

QByteArray Zipbytes(const QList<Testlid> &leden)
{
    // libzip writes archives to a file; the bytes are read back from there.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("test.zip"));
    int fout = 0;
    zip_t *archief = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    if (archief == nullptr) {
        Faal(QStringLiteral("libzip cannot make %1").arg(pad));
        return {};
    }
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
            Faal(QStringLiteral("libzip cannot add %1: %2").arg(lid.naam, QString::fromUtf8(zip_strerror(archief))));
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
        Faal(QStringLiteral("libzip cannot write %1: %2").arg(pad, QString::fromUtf8(zip_strerror(archief))));
        zip_discard(archief);
        return {};
    }
    return InhoudVanBestand(pad);
}

QByteArray MetOpgegevenGrootte(QByteArray zip, quint32 grootte)
{
    const auto zet = [&zip, grootte](qsizetype plek) {
        for (int i = 0; i < 4; ++i)
            zip[plek + i] = char((grootte >> (8 * i)) & 0xFF);
    };
    const qsizetype lokaal = zip.indexOf("PK\x03\x04");
    const qsizetype centraal = zip.indexOf("PK\x01\x02");
    if (lokaal < 0 || centraal < 0) {
        Faal(QStringLiteral("no single-member archive to change"));
        return zip;
    }
    zet(lokaal + 22);
    zet(centraal + 24);
    return zip;
}
