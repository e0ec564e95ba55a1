// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QDebug;
class QIODevice;

// A list line that may be the player whose name was not found exactly.
struct Kandidaat
{
    QString relatienummer; // field 1, as it stands
    QString naam; // field 2, as the list writes it
    QString rating; // field 5, as it stands
    QString geboortejaar; // field 7, as it stands

    // How close the line's name is, closest first.
    enum class Soort {
        Gelijk, // equal after folding case, accents, blanks and hyphens
        Woorden, // the same words in another order or split
        Afstand1, // one edit away after folding
        Afstand2, // two edits away after folding
    } soort = Soort::Gelijk;

    qsizetype regel = 0; // line number in the list, the first line is 1

    bool operator==(const Kandidaat &) const = default;
};

struct Kandidatenlijst
{
    QList<Kandidaat> kandidaten; // closest first, ties in list order
    int voorgekozen = -1; // index in kandidaten of the only Gelijk line in the whole list, else -1

    bool operator==(const Kandidatenlijst &) const = default;
};

// At most this many candidates per name.
inline constexpr qsizetype MaxKandidaten = 10;

QDebug operator<<(QDebug debug, const Kandidaat &kandidaat);
QDebug operator<<(QDebug debug, const Kandidatenlijst &lijst);

// One pass over the list (Windows-1252, ";"-separated, name in field 2): for every
// name in namen, in the report's form, the lines that may be that player. Every
// name is a key of the result, with an empty list when nothing comes close.
QHash<QString, Kandidatenlijst> ZoekKandidaten(QIODevice &lijst, const QStringList &namen);

// The same for the list file at pad, which must be a regular file within a list's bounds.
Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidaten(const QString &pad, const QStringList &namen);
