// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Invoerbestand.h"
#include "text/Resultaat.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// The links a director confirmed between a player's name as the report writes
// it and a federation number, remembered for the next report in
// LIJSTEN/KOPPELINGEN.csv: UTF-8 text, one link a line as name ";" number;
// lines starting with "#" are comments. A name may hold a ";": the number is
// what follows the last one. A name with nothing after its ";" is a player
// the director keeps off every list line ("(niet koppelen)").
struct Koppelingen
{
    // name -> relatienummer, empty for no line; a later line for a name counts
    QHash<QString, QString> nummers;
    // The first MaxGenoemdeSlechteRegels lines that are no link, comment or
    // empty line: "regel 3: ..."; a damaged file would otherwise fill memory
    // and the message box with them.
    QStringList slecht;
    qsizetype aantalSlecht = 0; // all of them

    bool operator==(const Koppelingen &) const = default;
};

QDebug operator<<(QDebug debug, const Koppelingen &koppelingen);

inline constexpr qsizetype MaxGenoemdeSlechteRegels = 100;

// A links file of thousands of players is some hundreds of kilobytes, a line
// under a hundred bytes.
inline constexpr Leesgrenzen Koppelinggrenzen{16 * 1024 * 1024, 4096};

// A name of this many characters is no player's; its line stays well within the bound.
inline constexpr qsizetype MaxKoppelnaam = 1000;

// The links in the file at pad, only those of the names in alleenVoor when
// it is given: a report needs its own players' links, and a file at its bound
// holds half a million. None when there is no file yet. A file that is not a
// regular one, that passes Koppelinggrenzen or that cannot be read fails; bad
// lines are named and passed over.
Resultaat<Koppelingen> LeesKoppelingen(const QString &pad,
                                       const std::optional<QSet<QString>> &alleenVoor = std::nullopt);

// The same for an open file, read within Koppelinggrenzen.
Resultaat<Koppelingen> LeesKoppelingen(QIODevice &bestand,
                                       const std::optional<QSet<QString>> &alleenVoor = std::nullopt);

// Whether naam can be remembered; it fails with why not when it would not read
// back as its link. The dialog asks this before it offers "Onthouden".
Resultaat<void> KeurOnthoudnaam(const QString &naam);

// Changes the file at pad, whole or not at all: a name of nieuw (name ->
// relatienummer) that has a line gets its number there (its other lines go),
// other names of nieuw get a line at the end, the lines of the names in weg
// go (a name in both keeps its new link), and every other line stays as it
// stands, bad ones included. An empty number remembers no line for the name.
// Nothing is written when a name fails KeurOnthoudnaam or a number is no
// number, when the file cannot be read (it would be lost), or when the file
// would pass its bound; the reason says which.
Resultaat<void> BewaarKoppelingen(const QString &pad, const QHash<QString, QString> &nieuw,
                                  const QStringList &weg = {});
