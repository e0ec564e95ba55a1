// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// A text as FIDE writes names, in plain ASCII: "ä", "ö", "ü" become "ae",
// "oe", "ue", "ß" "ss", letters such as "ø", "æ" and "ł" their usual Latin
// spelling, and other accents are dropped ("é" is "e"). A character with no
// Latin spelling becomes "?", so that nothing goes missing unseen.
QString FideSchrijfwijze(QStringView tekst);
