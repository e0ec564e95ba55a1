// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The links a director confirmed between a player's name as the report writes
// it and a federation number, remembered for the next report in
// LIJSTEN/KOPPELINGEN.csv: UTF-8 text, one link a line as name ";" number;
// lines starting with "#" are comments. A name may hold a ";": the number is
// what follows the last one.
struct Koppelingen
{
    QHash<QString, QString> nummers; // name -> relatienummer; a later line for a name counts
    QStringList slecht; // lines that are no link, comment or empty line: "regel 3: ..."

    bool operator==(const Koppelingen &) const = default;
};

// The links in the file at pad; none when there is no file yet. A file that
// cannot be read fails; bad lines are named and passed over.
Resultaat<Koppelingen> LeesKoppelingen(const QString &pad);

// Adds nieuw (name -> relatienummer) to the file at pad, whole or not at all:
// a name that has a line gets its number there (its other lines go), other
// names get a line at the end, and every other line stays as it stands, bad
// ones included. A file that cannot be read is not rewritten.
Resultaat<void> BewaarKoppelingen(const QString &pad, const QHash<QString, QString> &nieuw);
