// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LaadQtVertaling(QCoreApplication &programma, const QString &map)
{
    // Dates and numbers in Qt's dialogs follow too, not the desktop's locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    auto *vertaler = new QTranslator(&programma);
    if (!vertaler->load(QStringLiteral("qtbase_nl"),
                        map.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : map)) {
        delete vertaler;
        return false;
    }
    return QCoreApplication::installTranslator(vertaler);
}
