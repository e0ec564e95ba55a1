// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schijfopslag.h"

#include "Bestandsfout.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

Fout NietOpgeslagen(const QString &pad)
{
    return Mislukt(QStringLiteral("%1 kan niet op de schijf worden vastgelegd (%2)")
                       .arg(Padtekst(pad), QString::fromLocal8Bit(std::strerror(errno))));
}

#if defined(Q_OS_WIN)

// NTFS keeps its folders in its own journal; the files' contents are flushed.
Resultaat<void> Synchroniseer(const QString &pad)
{
    const int fd = _wopen(reinterpret_cast<const wchar_t *>(pad.utf16()), _O_RDWR | _O_BINARY);
    if (fd < 0)
        return NietOpgeslagen(pad);
    const bool gelukt = _commit(fd) == 0;
    _close(fd);
    return gelukt ? Resultaat<void>() : NietOpgeslagen(pad);
}

#else

Resultaat<void> Synchroniseer(const QString &pad)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return NietOpgeslagen(pad);
#if defined(Q_OS_LINUX)
    // All that waits to be written on this file system, these files' folders included.
    const bool gelukt = ::syncfs(fd) == 0;
#else
    const bool gelukt = ::fsync(fd) == 0;
#endif
    ::close(fd);
    return gelukt ? Resultaat<void>() : NietOpgeslagen(pad);
}

#endif

// What has to be synced to cover paden: on Linux one path per file system;
// elsewhere every file, and on Unix every folder they stand in as well.
QStringList TeSynchroniseren(const QStringList &paden)
{
#if defined(Q_OS_LINUX)
    // Looked at folder by folder: thousands of files share a few folders, and
    // a folder's files are on its disk.
    QStringList te;
    QSet<QString> mappen;
    QSet<dev_t> schijven;
    for (const QString &pad : paden) {
        const QString map = QFileInfo(pad).absolutePath();
        if (mappen.contains(map))
            continue;
        mappen.insert(map);
        struct stat gegevens
        {
        };
        if (::stat(QFile::encodeName(map).constData(), &gegevens) != 0)
            te.append(pad); // its open in Synchroniseer says why
        else if (!schijven.contains(gegevens.st_dev)) {
            schijven.insert(gegevens.st_dev);
            te.append(pad);
        }
    }
    return te;
#elif defined(Q_OS_WIN)
    return paden;
#else
    QStringList te = paden;
    QSet<QString> mappen;
    for (const QString &pad : paden)
        mappen.insert(QFileInfo(pad).absolutePath());
    te.append(mappen.values());
    return te;
#endif
}

} // namespace

Resultaat<void> ZetOpSchijf(const QStringList &paden)
{
    for (const QString &pad : TeSynchroniseren(paden)) {
        if (const Resultaat<void> gedaan = Synchroniseer(pad); !gedaan)
            return gedaan;
    }
    return {};
}
