// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place with the systems' own locking calls.

#include "Bestandsslot.h"

#include "Bestandsfout.h"

#include <QFile>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <QDir>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Takes an exclusive lock on a file without waiting, once through the Windows API and once through
// POSIX calls. Neem opens or creates the file without following a link, checks that the thing
// opened is a regular file, locks it and hands the open handle to a Bestandsslot, which keeps the
// lock until its destructor closes the handle. A lock held elsewhere comes back as an empty
// Poging, not as a failure. ligtOpZijnPad compares the identity of the held file with what stands
// at the path now.
QString GeenGewoonBestand(const QString &pad)
{
    return QStringLiteral("%1 is geen gewoon bestand").arg(Padtekst(pad));
}

} // namespace

#ifdef _WIN32

namespace {

QString Systeemreden(DWORD code)
{
    wchar_t *tekst = nullptr;
    const DWORD lengte =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t *>(&tekst), 0, nullptr);
    // System messages end in a line break, which trimmed() removes so the text fits between
    // parentheses. Without a message the number itself is shown.
    QString reden =
        lengte > 0 ? QString::fromWCharArray(tekst, int(lengte)).trimmed() : QStringLiteral("fout %1").arg(code);
    // FormatMessageW allocated the buffer; it may go only after the text has been copied into
    // reden.
    LocalFree(tekst);
    return reden;
}

} // namespace

Resultaat<Bestandsslot::Poging> Bestandsslot::Neem(const QString &pad)
{
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link or junction itself, never what
    // it points to; without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    const QString eigen = QDir::toNativeSeparators(pad);
    // Sharing everything lets a second program open the file too, so it meets the lock and gets
    // bezet instead of a failure to open.
    const HANDLE greep = CreateFileW(reinterpret_cast<const wchar_t *>(eigen.utf16()), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (greep == INVALID_HANDLE_VALUE) {
        // Read first, since GetFileAttributesW below can overwrite the error code.
        const DWORD code = GetLastError();
        const DWORD kenmerken = GetFileAttributesW(reinterpret_cast<const wchar_t *>(eigen.utf16()));
        // When the attributes cannot be read, as in a missing folder, the open error is reported
        // rather than a wrong kind of file.
        const bool gewoon = kenmerken == INVALID_FILE_ATTRIBUTES
            || (kenmerken & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
        return Mislukt(gewoon ? QStringLiteral("%1 kan niet worden geopend (%2)").arg(Padtekst(pad), Systeemreden(code))
                              : GeenGewoonBestand(pad));
    }
    FILE_ATTRIBUTE_TAG_INFO soort{};
    // Asked of the handle, not the path, so the answer holds for the very file that gets locked.
    if (GetFileType(greep) != FILE_TYPE_DISK
        || !GetFileInformationByHandleEx(greep, FileAttributeTagInfo, &soort, sizeof soort)
        || (soort.FileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        CloseHandle(greep);
        return Mislukt(GeenGewoonBestand(pad));
    }
    OVERLAPPED plek{};
    // The zeroed OVERLAPPED starts the range at offset 0 and the length is the maximum, so an
    // empty file can be locked as well.
    if (!LockFileEx(greep, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &plek)) {
        const DWORD code = GetLastError();
        CloseHandle(greep);
        if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING)
            return Poging{};
        return Mislukt(QStringLiteral("%1 kan niet worden vergrendeld (%2)").arg(Padtekst(pad), Systeemreden(code)));
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on the object
    // owns the handle.
    return Poging{std::unique_ptr<Bestandsslot>(new Bestandsslot(reinterpret_cast<std::intptr_t>(greep), pad))};
}

bool Bestandsslot::ligtOpZijnPad() const
{
    // The link or file at the path itself, never what a link points to.
    const QString eigen = QDir::toNativeSeparators(m_pad);
    // Access 0 asks for metadata only. A folder now at the path opens too, and then compares as a
    // different file.
    const HANDLE pad = CreateFileW(reinterpret_cast<const wchar_t *>(eigen.utf16()), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (pad == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION daar{};
    BY_HANDLE_FILE_INFORMATION gehouden{};
    const bool gelezen = GetFileInformationByHandle(pad, &daar)
        && GetFileInformationByHandle(reinterpret_cast<HANDLE>(m_greep), &gehouden);
    CloseHandle(pad);
    // The file index, split in two halves, is unique only within a volume, so the serial number
    // must match as well.
    return gelezen && daar.dwVolumeSerialNumber == gehouden.dwVolumeSerialNumber
        && daar.nFileIndexHigh == gehouden.nFileIndexHigh && daar.nFileIndexLow == gehouden.nFileIndexLow;
}

Bestandsslot::~Bestandsslot()
{
    // Closing the last handle drops the lock.
    CloseHandle(reinterpret_cast<HANDLE>(m_greep));
}

#else

Resultaat<Bestandsslot::Poging> Bestandsslot::Neem(const QString &pad)
{
    // O_NOFOLLOW refuses a link, O_NONBLOCK keeps a FIFO from blocking the
    // start; what opens is then checked to be a regular file before use.
    const int fd = ::open(QFile::encodeName(pad).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        const int fout = errno;
        // ELOOP is what O_NOFOLLOW gives for a link, EISDIR what opening a folder for writing
        // gives.
        return Mislukt(fout == ELOOP || fout == EISDIR
                           ? GeenGewoonBestand(pad)
                           : QStringLiteral("%1 kan niet worden geopend (%2)")
                                 .arg(Padtekst(pad), QString::fromLocal8Bit(std::strerror(fout))));
    }
    struct stat gegevens
    {
    };
    if (::fstat(fd, &gegevens) != 0 || !S_ISREG(gegevens.st_mode)) {
        ::close(fd);
        return Mislukt(GeenGewoonBestand(pad));
    }
    // flock belongs to the open file description, so a second Neem on the same file within this
    // process also finds it taken.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int fout = errno;
        ::close(fd);
        if (fout == EWOULDBLOCK)
            return Poging{};
        return Mislukt(QStringLiteral("%1 kan niet worden vergrendeld (%2)")
                           .arg(Padtekst(pad), QString::fromLocal8Bit(std::strerror(fout))));
    }
    return Poging{std::unique_ptr<Bestandsslot>(new Bestandsslot(fd, pad))};
}

bool Bestandsslot::ligtOpZijnPad() const
{
    struct stat daar
    {
    };
    struct stat gehouden
    {
    };
    // lstat does not follow a link, so even a link to the locked file counts as a replacement. The
    // open descriptor keeps the inode in use, so a new file at the path cannot get the same
    // number.
    return ::lstat(QFile::encodeName(m_pad).constData(), &daar) == 0
        && ::fstat(static_cast<int>(m_greep), &gehouden) == 0 && daar.st_dev == gehouden.st_dev
        && daar.st_ino == gehouden.st_ino;
}

Bestandsslot::~Bestandsslot()
{
    // Closing the descriptor drops the lock.
    ::close(static_cast<int>(m_greep));
}

#endif
