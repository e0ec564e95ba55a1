// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Herstelmeldingen.h"

#include "text/Atomischbestand.h"
#include "text/Invoerbestand.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A few sentences; a record larger than this is none of ours.
constexpr qint64 MaxBytes = 64 * 1024;

QString Pad(const QString &programDir)
{
    return programDir + QStringLiteral("/.ratingrapportage-hersteld.txt");
}

} // namespace

QStringList LeesHerstelmeldingen(const QString &programDir)
{
    if (QFileInfo(Pad(programDir)).isSymLink())
        return {};
    const Resultaat<QByteArray> tekst = LeesInvoerbestand(Pad(programDir), MaxBytes);
    if (!tekst)
        return {};
    return QString::fromUtf8(*tekst).split(u'\n', Qt::SkipEmptyParts);
}

void BewaarHerstelmeldingen(const QString &programDir, const QStringList &zinnen)
{
    // At worst the next start does not say it again; this one still does.
    if (QFileInfo(Pad(programDir)).isSymLink())
        return;
    static_cast<void>(SchrijfAtomisch(Pad(programDir), zinnen.join(u'\n').toUtf8()));
}

void VergeetHerstelmeldingen(const QString &programDir)
{
    if (const QFileInfo record(Pad(programDir)); record.isFile() && !record.isSymLink())
        QFile::remove(record.filePath());
}
