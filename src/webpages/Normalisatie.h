// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QString>
#include <QStringView>

// "Jan de Wit" -> "De Wit, Jan": the first word is the first name, following
// words that start with a lower-case a..z are particles, the rest is the surname.
// Fails when nothing is left after the first name ("Jan", "Jan ").
Resultaat<QString> NaamGenormaliseerd(QStringView naam);

// "12-3-2024" -> "24/03/12" (year, month, day, two digits each); any text that
// is not day-month-year with "-" between them gives "??/??/??".
QString DatumGenormaliseerd(const QString &DatumStr);
