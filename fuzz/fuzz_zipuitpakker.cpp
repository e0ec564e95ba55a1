// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eis.h"
#include "ratinglist/Zipuitpakker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <cstddef>
#include <cstdint>

namespace {

// Every input writes an archive and unpacks it: on a RAM disk when there is one.
QString Werkbasis()
{
    const QString ramschijf = QStringLiteral("/dev/shm");
    return (QDir(ramschijf).exists() ? ramschijf : QDir::tempPath()) + QStringLiteral("/rr-fuzz-XXXXXX");
}

// Mutated archives seldom keep a sound directory, so most of them never reach
// the member names. An input that is no archive is therefore taken as names,
// one a line, of members written into a sound archive: a name ending in "/"
// is a folder entry, any other a file holding its own name.
bool SchrijfArchiefMetNamen(const QString &pad, const QByteArray &namen)
{
    int fout = 0;
    zip_t *archief = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    if (archief == nullptr)
        return false;
    const QList<QByteArray> regels = namen.split('\n');
    for (const QByteArray &naam : regels) {
        if (naam.endsWith('/')) {
            zip_dir_add(archief, naam.constData(), ZIP_FL_ENC_GUESS);
            continue;
        }
        zip_source_t *bron = zip_source_buffer(archief, naam.constData(), zip_uint64_t(naam.size()), 0);
        const zip_int64_t index =
            bron == nullptr ? -1 : zip_file_add(archief, naam.constData(), bron, ZIP_FL_ENC_GUESS);
        if (index < 0) {
            zip_source_free(bron); // a name given twice: the first one stays
            continue;
        }
        // Stored, not deflated: setting up deflate for every member would take most of the time.
        zip_set_file_compression(archief, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archief) == 0)
        return true;
    zip_discard(archief);
    return false;
}

void SchrijfArchief(const QString &pad, const QByteArray &bytes)
{
    if (!bytes.startsWith("PK") && SchrijfArchiefMetNamen(pad, bytes))
        return;
    QFile bestand(pad);
    Eis(bestand.open(QIODevice::WriteOnly), "archive written");
    bestand.write(bytes);
}

// The target lies two folders deep beside an empty canary folder, so that a
// member climbing out of it by a step or three still lands where we look.
void ControleerNietsErbuiten(const QString &werk)
{
    const QDir basis(werk);
    QDirIterator it(werk, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString naam = basis.relativeFilePath(info.filePath());
        const bool verwacht = naam == u"archief.zip" || naam == u"a" || naam == u"a/b" || naam == u"a/b/kanarie"
            || naam == u"a/b/doel" || naam.startsWith(u"a/b/doel/");
        if (!verwacht)
            std::fprintf(stderr, "written outside the target: %s\n", qPrintable(naam));
        Eis(verwacht, "nothing outside the target folder");
        Eis(!info.isSymLink(), "no link unpacked");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir werk(Werkbasis());
    Eis(werk.isValid(), "work folder made");

    const QString archief = werk.filePath(QStringLiteral("archief.zip"));
    // A copy, not the raw input: libzip takes the names as NUL-terminated texts.
    SchrijfArchief(archief, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Eis(QDir().mkpath(werk.filePath(QStringLiteral("a/b/kanarie"))), "canary folder made");

    const QString doel = werk.filePath(QStringLiteral("a/b/doel"));
    const Resultaat<Uitgepakt> uitgepakt = UnzipFile(archief, doel, Websitegrenzen);
    ControleerNietsErbuiten(werk.path());
    // All or nothing: a failure leaves no target folder where there was none.
    Eis(uitgepakt || !QFileInfo::exists(doel), "a failure writes nothing");
    Eis(uitgepakt || !uitgepakt.reden().isEmpty(), "a failure says why");

    QDir(werk.filePath(QStringLiteral("a"))).removeRecursively();
    QFile::remove(archief);
    return 0;
}
