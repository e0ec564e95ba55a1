// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A path as the C libraries we use (libzip, libcurl) take a char string: on
// Windows they read it as UTF-8 and open it with the wide API, so a name with
// a letter outside the ANSI code page still works; elsewhere the file
// system's own bytes.
QByteArray Bibliotheekpad(const QString &pad);
