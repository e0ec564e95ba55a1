// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows-1252 code page through the platform's own converter: Qt's codec
// elsewhere, Windows' on Windows. Both map every byte alike (the five bytes the
// code page leaves open become U+0081, U+008D, U+008F, U+0090 and U+009D), so
// the two builds read and write the same bytes.

QString Decodeer1252(QByteArrayView bytes);

// '?' for each character the code page lacks, one per character, also for a
// character outside the BMP; never 0x1A, which would end the file for a reader.
QByteArray Codeer1252(QStringView tekst);
