// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The names of the files in map, without folders, hidden files (dot-files on
// Unix) or system files, ordered as an NTFS listing yields them: by name with
// letter case folded to upper case. The pages were made for that listing, in
// which a tournament's index page comes before its menu and results pages.
// Empty when the folder does not exist or cannot be read.
QStringList BestandenInMap(const QString &map);
