// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schijfgrenzen.h"

#include "Hulp.h"

#include <QFile>
#include <QStorageInfo>

#if defined(Q_OS_WIN)

#include <QDir>

#include <windows.h>

// Makes file operations fail through the operating system itself, with one set of definitions for
// Windows and one for other systems. Constructors set up a condition where the platform has it,
// and destructors undo it. Kleineschijf and Vastgehouden keep a reason when they cannot, so a test
// checks aanwezig() before relying on them. Once mounted, a small disk can be filled with vulTot
// and then made read-only.
Vastgehouden::Vastgehouden(const QString &pad)
{
    const QString naam = QDir::toNativeSeparators(pad);
    HANDLE handvat = CreateFileW(reinterpret_cast<LPCWSTR>(naam.utf16()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null; leaving m_handvat null then
    // lets aanwezig() and the destructor test for one value.
    if (handvat == INVALID_HANDLE_VALUE)
        m_reden = QStringLiteral("cannot open %1 (error %2)").arg(naam).arg(GetLastError());
    else
        m_handvat = handvat;
}

Vastgehouden::~Vastgehouden()
{
    if (m_handvat != nullptr)
        CloseHandle(m_handvat);
}

// Windows has neither: the tests that need them say so with ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens)
// and Kleineschijf::reden().
Bestandsgrens::Bestandsgrens(qint64)
    : m_oud(0)
    , m_oudeAfhandeling(nullptr)
{ }

Bestandsgrens::~Bestandsgrens() = default;

Kleineschijf::Kleineschijf(qint64, const QString &map, bool)
    : m_pad(map.isEmpty() ? m_eigen.path() : map)
    , m_reden(QStringLiteral("Windows has no tmpfs to mount"))
{ }

Kleineschijf::~Kleineschijf() = default;

void Kleineschijf::maakAlleenLezen()
{ }

#else

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

Bestandsgrens::Bestandsgrens(qint64 grens)
{
    rlimit limiet{};
    getrlimit(RLIMIT_FSIZE, &limiet);
    m_oud = qint64(limiet.rlim_cur);
    // Without this the process would be killed by SIGXFSZ instead of seeing the error.
    m_oudeAfhandeling = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit stays, so the destructor can raise the soft one
    // again without root.
    limiet.rlim_cur = rlim_t(grens);
    setrlimit(RLIMIT_FSIZE, &limiet);
}

Bestandsgrens::~Bestandsgrens()
{
    rlimit limiet{};
    getrlimit(RLIMIT_FSIZE, &limiet);
    limiet.rlim_cur = rlim_t(m_oud);
    setrlimit(RLIMIT_FSIZE, &limiet);
    // The signal handling comes back after the limit, so a write in between cannot kill the
    // process.
    std::signal(SIGXFSZ, m_oudeAfhandeling);
}

Kleineschijf::Kleineschijf(qint64 bytes, const QString &map, bool alleenLezen)
    : m_pad(map.isEmpty() ? m_eigen.path() : map)
{
    if (geteuid() != 0) {
        m_reden = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    const QByteArray opties = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", QFile::encodeName(m_pad).constData(), "tmpfs", alleenLezen ? MS_RDONLY : 0, opties.constData())
        != 0) {
        m_reden = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_aanwezig = true;
}

// This body runs before m_eigen is destroyed, so the disk is unhooked before QTemporaryDir removes
// its folder. MNT_DETACH works even while files on the disk are open.
Kleineschijf::~Kleineschijf()
{
    if (m_aanwezig)
        umount2(QFile::encodeName(m_pad).constData(), MNT_DETACH);
}

void Kleineschijf::maakAlleenLezen()
{
    // MS_REMOUNT changes the flags of the existing mount, so source and type can be null and the
    // contents stay.
    if (mount(nullptr, QFile::encodeName(m_pad).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        Faal(QStringLiteral("cannot make the small disk read-only: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

Vastgehouden::Vastgehouden(const QString &)
    : m_reden(QStringLiteral("only Windows keeps an open file from being renamed or replaced"))
{ }

Vastgehouden::~Vastgehouden() = default;

#endif

void Kleineschijf::vulTot(qint64 vrij)
{
    QFile vulling(m_pad + QStringLiteral("/vulling"));
    if (!vulling.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Faal(QStringLiteral("cannot fill the small disk: %1").arg(vulling.errorString()));
    const QByteArray blok(1024, 'v');
    // A new QStorageInfo is made for each measurement, because an existing one keeps the values it
    // read.
    while (QStorageInfo(m_pad).bytesAvailable() > vrij) {
        // The excess caps the last block: with 300 bytes too many, te is 300, not 1024.
        const qint64 te = std::min<qint64>(blok.size(), QStorageInfo(m_pad).bytesAvailable() - vrij);
        if (vulling.write(blok.constData(), te) <= 0)
            return Faal(QStringLiteral("cannot fill the small disk: %1").arg(vulling.errorString()));
    }
}
