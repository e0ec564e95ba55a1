// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lettertypen.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first of families that is installed, looked up once. Handing Qt a family
// that is missing makes it ask fontconfig for fallbacks at every font change,
// which cost more at start-up than building the whole window.
QString Geinstalleerd(const QStringList &families)
{
    // The list, not hasFamily(): that asks fontconfig for aliases of a name it lacks.
    const QStringList geinstalleerd = QFontDatabase::families();
    for (const QString &familie : families) {
        if (geinstalleerd.contains(familie, Qt::CaseInsensitive))
            return familie;
    }
    return families.constLast();
}

} // namespace

QFont Venstertype(int pixels)
{
    static const QString familie =
        Geinstalleerd({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans")});
    QFont font(familie);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont Rapporttype(int pixels)
{
    static const QString familie = Geinstalleerd(
        {QStringLiteral("Lucida Console"), QStringLiteral("Consolas"), QStringLiteral("Courier New"),
         QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont font(familie);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}
