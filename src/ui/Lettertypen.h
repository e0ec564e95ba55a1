// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The window's fonts by pixel height: the family the window was drawn with,
// or where that is missing the first installed of families that Debian
// installs, so a missing one never falls back to a font of another kind.
QFont Venstertype(int pixels);
QFont Rapporttype(int pixels); // always fixed pitch: the report's columns must line up
