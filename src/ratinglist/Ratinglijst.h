// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QIODevice;

// The list file of a rating kind: 'K' "KLASSIEK.csv", 'R' "RAPID.csv",
// 'S' "SNEL.csv"; empty for any other kind.
QString RatinglijstBestandsnaam(QChar ratingsoort);

// The first eight ";"-separated fields of a list line. There is no quoting: a
// ";" always separates. Missing fields are empty; a ninth and later are dropped.
std::array<QString, 8> RatingregelVelden(const QString &regel);

struct Ratinggegevens
{
    QString ID; // federation number, as it stands
    QString Rating; // rating, blanks in front up to four characters
    QString GebJaar; // year of birth, as it stands

    bool operator==(const Ratinggegevens &) const = default;
};

// What a lookup found: for every name found, the values of the first line
// whose name field equals it exactly; for every federation number asked for,
// those of the first line whose number field equals it. When the list could
// not be read to its end, fout says why and the rest holds what was found before.
struct Opzoeking
{
    QHash<QString, Ratinggegevens> gevonden;
    QHash<QString, Ratinggegevens> perNummer;
    std::optional<Fout> fout;
};

// One pass over an open list for all names and numbers at once.
Opzoeking ZoekSpelersInRatinglijst(QIODevice &lijst, const QSet<QString> &namen, const QSet<QString> &nummers = {});

// The same for the list file at pad, which must be a regular file within a list's bounds.
Opzoeking ZoekSpelersInRatinglijst(const QString &pad, const QSet<QString> &namen, const QSet<QString> &nummers = {});
