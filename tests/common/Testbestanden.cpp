// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testbestanden.h"

#include "Hulp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

// Turns folders on disk into maps of path to bytes and back, so a test can build a tree with Maak,
// run code on it and compare InhoudVan with what it expects. A trailing slash marks a folder in
// both directions. Faal records a failure but returns normally, so the helpers here return right
// after calling it.
void Faal(const QString &waarom)
{
    QTest::qFail(qPrintable(waarom), __FILE__, __LINE__);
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
        // Links are tested first because isDir() follows them: a link to a folder would otherwise
        // be listed as a folder.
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

QByteArray InhoudVanBestand(const QString &pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

char *toString(const Mapinhoud &inhoud)
{
    QByteArray tekst;
    for (auto it = inhoud.cbegin(); it != inhoud.cend(); ++it) {
        tekst += "\n    " + it.key().toUtf8();
        if (!it.key().endsWith(u'/'))
            tekst += " = " + it.value().left(60).toPercentEncoding(" ->/;,");
    }
    // QTest frees this text with delete[], which matches qstrdup.
    return qstrdup(tekst.isEmpty() ? "(leeg)" : tekst.constData());
}

void Maak(const QString &map, const Mapinhoud &inhoud)
{
    if (!QDir().mkpath(map))
        return Faal(QStringLiteral("cannot make the folder %1").arg(map));
    const QDir basis(map);
    for (auto it = inhoud.cbegin(); it != inhoud.cend(); ++it) {
        const QString pad = basis.filePath(it.key());
        // For a/b.txt this is the folder a, and for a/ it is a itself, so parent folders need no
        // keys of their own.
        const QString folder = it.key().endsWith(u'/') ? pad : QFileInfo(pad).path();
        if (!QDir().mkpath(folder))
            return Faal(QStringLiteral("cannot make the folder %1").arg(folder));
        if (it.key().endsWith(u'/'))
            continue;
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(it.value()) != it.value().size())
            return Faal(QStringLiteral("cannot write %1: %2").arg(pad, bestand.errorString()));
    }
}

void KopieerMap(const QString &van, const QString &naar)
{
    if (!QDir().mkpath(naar))
        return Faal(QStringLiteral("cannot make the folder %1").arg(naar));
    QDirIterator it(van, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString doel = naar + u'/' + QDir(van).relativeFilePath(bron);
        // QFile::copy refuses to overwrite, so a file that already exists in naar is a failure,
        // while an existing folder is accepted.
        if (!(it.fileInfo().isDir() ? QDir().mkpath(doel) : QFile::copy(bron, doel)))
            return Faal(QStringLiteral("cannot copy %1 to %2").arg(bron, doel));
    }
}

bool MaakFifo(const QString &pad)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(pad);
    return false;
#else
    // mkfifo also fails when pad already exists.
    return mkfifo(QFile::encodeName(pad).constData(), 0600) == 0;
#endif
}
