// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The first of stappen (the names of a path, one by one) that Windows would
// not make as a file or folder name: its device names (with any extension:
// "NUL.htm" is the device too), a name ending in a dot or a blank (Windows
// drops them, so it would land under another name), and the characters it
// reserves. Nothing when Windows takes them all.
std::optional<QString> DoorWindowsGeweigerd(const QStringList &stappen);
