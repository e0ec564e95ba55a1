// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The 23 lines of the short manual on the guide panel, empty lines included.
QStringList Handleidingregels();
