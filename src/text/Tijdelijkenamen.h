// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// The names Qt gives temporary files and folders. QTemporaryDir turns the
// "XXXXXX" at the end of its template into six ASCII letters; QSaveFile's
// temporary file, where it has to be named (a file system without unnamed
// files, or a target that exists), is the target's name, ".", six letters.

// voorvoegsel followed by the placeholder: "download-" -> "download-XXXXXX".
QString Tijdelijksjabloon(QStringView voorvoegsel);

// Whether naam is what Tijdelijksjabloon(voorvoegsel) gives, to the letter.
bool IsTijdelijkeNaam(QStringView naam, QStringView voorvoegsel);
