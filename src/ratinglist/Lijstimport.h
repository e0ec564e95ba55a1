// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QChar>
#include <QString>
#include <QStringView>

// The work folder of an import in the lists' folder: this and six letters.
inline constexpr QStringView Importmapvoorvoegsel = u"import-";

// Takes a list the director already has, at pad, as the list of kind soort in
// the folder lijstenMap, and returns the list's file name there ("KLASSIEK.csv").
// A ZIP archive (known by its first bytes, whatever its name) goes through the
// same checks and the same all-or-nothing replacement as a downloaded one. Any
// other file must look like a rating list: Windows-1252 text whose lines
// mostly have at least seven ";"-separated fields with a number in the first;
// it is copied, never moved, and keeps its modification time. On a failure the
// previous list stays as it was.
Resultaat<QString> NeemLijstOver(QChar soort, const QString &pad, const QString &lijstenMap);
