// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testarchief.h"

#include "Hulp.h"
#include "Testbestanden.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <QTemporaryDir>
#include <tuple>

#include <zip.h>

// Builds ZIP archives for tests and falsifies chosen fields in their bytes. Zipbytes and
// Zipbytes7zz write an archive in a temporary folder and return its contents. The MetOpgegeven
// functions and MetAndereCrc take such bytes by value, find records by their PK signatures and
// patch fields at fixed offsets from them. Failures go through Faal, which does not stop the
// caller, so a test has to check for failure before it uses the result.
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
        // libzip does not copy this buffer and reads it at zip_close, so leden must stay unchanged
        // until then; the final 0 leaves ownership with lid.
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
        // The upper 16 bits hold the Unix mode: 0120000 marks a symbolic link, 0777 its
        // permissions.
        if (lid.soort == Testlid::Koppeling)
            zip_file_set_external_attributes(archief, i, 0, ZIP_OPSYS_UNIX, 0120777u << 16);
        if (lid.tijd != 0)
            zip_file_set_mtime(archief, i, lid.tijd, 0);
    }
    // The archive is written out here; when that fails it is still open and must be discarded.
    if (zip_close(archief) != 0) {
        Faal(QStringLiteral("libzip cannot write %1: %2").arg(pad, QString::fromUtf8(zip_strerror(archief))));
        zip_discard(archief);
        return {};
    }
    return InhoudVanBestand(pad);
}

QByteArray MetOpgegevenGrootte(QByteArray zip, quint32 grootte)
{
    // Writes the size low byte first: 1000 (0x3E8) becomes E8 03 00 00.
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
    // The uncompressed size stands 22 bytes into a local header and 24 into a central directory
    // entry.
    zet(lokaal + 22);
    zet(centraal + 24);
    return zip;
}

namespace {

void ZetGetal(QByteArray &zip, qsizetype plek, quint64 waarde, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        zip[plek + i] = char((waarde >> (8 * i)) & 0xFF);
}

// Reads from the highest byte down, undoing ZetGetal: E8 03 gives 0x3E8. The cast keeps bytes
// above 0x7F from being sign-extended.
quint64 Getal(const QByteArray &zip, qsizetype plek, int bytes)
{
    quint64 waarde = 0;
    for (int i = bytes - 1; i >= 0; --i)
        waarde = (waarde << 8) | static_cast<unsigned char>(zip[plek + i]);
    return waarde;
}

} // namespace

QByteArray MetOpgegevenGepakteGrootte(QByteArray zip, quint32 extra)
{
    const qsizetype lokaal = zip.indexOf("PK\x03\x04");
    const qsizetype centraal = zip.indexOf("PK\x01\x02");
    const qsizetype einde = zip.lastIndexOf("PK\x05\x06");
    if (lokaal != 0 || centraal < 0 || einde < 0) {
        Faal(QStringLiteral("no single-member archive to change"));
        return zip;
    }
    const quint64 gepakt = Getal(zip, lokaal + 18, 4);
    // The packed data follows the 30-byte local header, the name and the extra field: with a
    // 5-byte name and no extra field it starts at 35.
    const qsizetype data = lokaal + 30 + qsizetype(Getal(zip, lokaal + 26, 2) + Getal(zip, lokaal + 28, 2));
    ZetGetal(zip, lokaal + 18, gepakt + extra, 4);
    ZetGetal(zip, centraal + 20, gepakt + extra, 4);
    // The padding pushes the central directory back, so its offset in the end record grows by as
    // much. All fields are changed before the insert, while the positions found above still hold.
    ZetGetal(zip, einde + 16, Getal(zip, einde + 16, 4) + extra, 4);
    zip.insert(data + qsizetype(gepakt), QByteArray(qsizetype(extra), '\0'));
    return zip;
}

QByteArray MetOpgegevenLedental(QByteArray zip, quint64 leden, bool zip64)
{
    const qsizetype einde = zip.lastIndexOf("PK\x05\x06");
    if (einde < 0) {
        Faal(QStringLiteral("no end record to change"));
        return zip;
    }
    if (!zip64) {
        // Both counts, for this disk and in total, are 16 bits wide, so a larger value loses its
        // high bits here: 65537 becomes 1.
        ZetGetal(zip, einde + 8, leden, 2);
        ZetGetal(zip, einde + 10, leden, 2);
        return zip;
    }
    QByteArray record("PK\x06\x06", 4);
    record.resize(56, '\0');
    // The size field leaves out the signature and itself: 56 - 12 = 44.
    ZetGetal(record, 4, 44, 8);
    ZetGetal(record, 12, 45, 2);
    ZetGetal(record, 14, 45, 2);
    ZetGetal(record, 24, leden, 8);
    ZetGetal(record, 32, leden, 8);
    ZetGetal(record, 40, Getal(zip, einde + 12, 4), 8);
    ZetGetal(record, 48, Getal(zip, einde + 16, 4), 8);
    QByteArray zoeker("PK\x06\x07", 4);
    zoeker.resize(20, '\0');
    // The record is inserted at einde, so that is the position the locator gives. The central
    // directory lies before it and keeps its offset.
    ZetGetal(zoeker, 8, quint64(einde), 8);
    ZetGetal(zoeker, 16, 1, 4);
    ZetGetal(zip, einde + 8, 0xFFFF, 2);
    ZetGetal(zip, einde + 10, 0xFFFF, 2);
    zip.insert(einde, record + zoeker);
    return zip;
}

namespace {

void Zevenzip(const QString &map, const QStringList &argumenten)
{
    QProcess zevenzip;
    zevenzip.setWorkingDirectory(map);
    zevenzip.setProcessChannelMode(QProcess::MergedChannels);
    zevenzip.start(QStringLiteral(RR_7ZZ), QStringList{u"a"_qs, u"-tzip"_qs, u"-bso0"_qs, u"-bsp0"_qs} + argumenten);
    if (!zevenzip.waitForFinished(60000))
        return Faal(QStringLiteral("7zz did not run; it comes with the Debian package 7zip"));
    if (zevenzip.exitStatus() != QProcess::NormalExit || zevenzip.exitCode() != 0)
        return Faal(QStringLiteral("7zz failed: ") + QString::fromLocal8Bit(zevenzip.readAll()));
}

} // namespace

QByteArray Zipbytes7zz(const QList<Testlid> &leden)
{
    QTemporaryDir map;
    Mapinhoud bestanden;
    QStringList ingepakt, opgeslagen;
    for (const Testlid &lid : leden) {
        // 7zz runs inside leden, so that prefix stays out of the member names.
        bestanden.insert(u"leden/"_qs + lid.naam, lid.inhoud);
        (lid.soort == Testlid::Opgeslagen ? opgeslagen : ingepakt).append(lid.naam);
    }
    Maak(map.path(), bestanden);
    const QString uit = map.filePath(u"uit.zip"_qs);
    if (!ingepakt.isEmpty())
        Zevenzip(map.filePath(u"leden"_qs), QStringList{u"-mm=Deflate64"_qs, uit} + ingepakt);
    // This run adds to the same uit.zip, so stored members follow the packed ones whatever their
    // order in leden.
    if (!opgeslagen.isEmpty())
        Zevenzip(map.filePath(u"leden"_qs), QStringList{u"-mx0"_qs, uit} + opgeslagen);
    return QTest::currentTestFailed() ? QByteArray() : InhoudVanBestand(uit);
}

QByteArray MetAndereCrc(QByteArray zip, const QString &naam)
{
    // The CRC stands 14 bytes into a local header and 16 into a central
    // directory entry; each header is found by its signature and the name after it.
    const QByteArray gezocht = naam.toUtf8();
    int veranderd = 0;
    for (const auto &[handtekening, crcPlek, naamPlek] :
         {std::tuple{QByteArray("PK\x03\x04"), 14, 30}, std::tuple{QByteArray("PK\x01\x02"), 16, 46}}) {
        for (qsizetype plek = zip.indexOf(handtekening); plek >= 0; plek = zip.indexOf(handtekening, plek + 4)) {
            // This compares a prefix: for a.htm a member a.htm.bak matches too, the count becomes
            // 4 and the test fails.
            if (zip.mid(plek + naamPlek, gezocht.size()) != gezocht)
                continue;
            zip[plek + crcPlek] = char(zip[plek + crcPlek] ^ 0x5A);
            ++veranderd;
        }
    }
    if (veranderd != 2)
        Faal(QStringLiteral("the CRC of %1 is not in the archive twice").arg(naam));
    return zip;
}
