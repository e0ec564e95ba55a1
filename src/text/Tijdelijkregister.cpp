// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tijdelijkregister.h"

#include "Invoerbestand.h"
#include "Tijdelijkenamen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#endif

namespace {

QString &Register()
{
    static QString pad;
    return pad;
}

// A record of some hundreds of writes takes some tens of kilobytes.
constexpr qint64 MaxRegisterbytes = 1024 * 1024;

// What QSaveFile names a temporary file: the target's name, ".", six letters.
bool IsTijdelijkBestand(const QString &naam)
{
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt > 0 && IsTijdelijkeNaam(naam.sliced(punt), u".");
}

} // namespace

void ZetTijdelijkregister(const QString &optekening)
{
    Register() = optekening;
}

void RegistreerTijdelijkBestand(const QString &pad)
{
    if (Register().isEmpty() || pad.isEmpty() || QFileInfo(Register()).isSymLink())
        return;
    QFile optekening(Register());
    // Left out when it cannot be written: the file then stays after a kill, as it would without a record.
    if (optekening.open(QIODevice::WriteOnly | QIODevice::Append))
        optekening.write(pad.toUtf8() + '\n');
}

QString PadVanBestand(int descriptor)
{
#if defined(Q_OS_WIN)
    const auto greep = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    wchar_t pad[MAX_PATH * 4];
    const DWORD lengte = GetFinalPathNameByHandleW(greep, pad, DWORD(std::size(pad)), FILE_NAME_NORMALIZED);
    if (lengte == 0 || lengte >= std::size(pad))
        return {};
    QString gevonden = QString::fromWCharArray(pad, int(lengte));
    if (gevonden.startsWith(u"\\\\?\\UNC\\"))
        gevonden = QStringLiteral("\\\\") + gevonden.sliced(8);
    else if (gevonden.startsWith(u"\\\\?\\"))
        gevonden = gevonden.sliced(4);
    return QDir::fromNativeSeparators(gevonden);
#else
    const QString pad = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
    return pad.endsWith(u" (deleted)") ? QString() : pad;
#endif
}

QStringList RuimGeregistreerdeBestandenOp(const QString &optekening)
{
    if (QFileInfo(optekening).isSymLink())
        return {};
    QStringList verwijderd;
    if (const Resultaat<QByteArray> tekst = LeesInvoerbestand(optekening, MaxRegisterbytes)) {
        for (const QString &pad : QString::fromUtf8(*tekst).split(u'\n')) {
            const QFileInfo info(pad);
            if (!pad.isEmpty() && info.isFile() && !info.isSymLink() && IsTijdelijkBestand(info.fileName())
                && QFile::remove(pad))
                verwijderd.append(pad);
        }
    }
    QFile::remove(optekening);
    return verwijderd;
}
