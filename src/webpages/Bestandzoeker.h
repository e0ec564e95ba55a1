// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>

// The pages were made on Windows, where a name is found whatever its letter
// case; on a case-sensitive file system the same holds here. Returns the path
// of the file in map whose name equals naam (exactly if present, otherwise
// ignoring case), or naam below map when there is none.
QString PadZonderHoofdletterverschil(const QDir &map, const QString &naam);
