// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QFileDevice>
#include <QString>

// A path as the user knows it, in double quotes with the system's separators.
QString Padtekst(const QString &pad);

// Why writing the file at pad failed, in Dutch, with the system's own words
// in parentheses when it has any: "de schijf is vol (No space left on device)".
// Qt's error codes are coarse, so the folder is looked at as well.
QString Schrijfreden(QFileDevice::FileError fout, const QString &systeemtekst, const QString &pad);

// The failure to write the file at pad, as every writer but the report's save
// tells it: "kan "…" niet schrijven: de schijf is vol (…)"; bijSchrijven.
Fout Schrijffout(const QString &pad, const QString &reden);

// fout as one of writing (Fout::bijSchrijven), for a failure of the target
// that is worded otherwise: a folder that cannot be made, a file in the way.
Fout AlsSchrijffout(Fout fout);

// Why reading the file at pad failed, in the same form.
QString Leesreden(QFileDevice::FileError fout, const QString &systeemtekst, const QString &pad);
