// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QDebug;

// A rating list put in place in LIJSTEN.
struct Nieuwelijst
{
    QString bestandsnaam; // "KLASSIEK.csv"
    QString opmerking; // a sentence on how the list was changed on the way; empty when it was not

    bool operator==(const Nieuwelijst &) const = default;
};

QDebug operator<<(QDebug debug, const Nieuwelijst &lijst);

// A list as the lookup reads it: Windows-1252, the code page of the results
// pages, so that an accented name in the list equals the one on the page.
struct Gecontroleerdelijst
{
    QByteArray ansi;
    QString opmerking; // as in Nieuwelijst
};

// Whether bytes, a whole list file, look like a rating list: Windows-1252
// text whose lines mostly have at least seven ";"-separated fields with a
// number in the first. A list saved as UTF-8 (known by its byte-order mark,
// or by being valid UTF-8 with characters beyond ASCII) is converted when
// every character has its place in Windows-1252. An empty file, UTF-16, a
// list with commas between its fields, or anything else says why not.
Resultaat<Gecontroleerdelijst> ControleerRatinglijst(const QByteArray &bytes);

// Writes a list whole or not at all, carrying wijzigingstijd: a list's date is
// that of the file it came from.
Resultaat<void> SchrijfLijst(const QString &pad, const QByteArray &bytes, const QDateTime &wijzigingstijd);
