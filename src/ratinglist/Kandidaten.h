// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Resultaat.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Lijstzoeker;
class QDebug;
class QIODevice;

// A list line that may be the player whose name was not found exactly.
struct Kandidaat
{
    QString relatienummer; // field 1, as it stands
    QString naam; // field 2, as the list writes it
    QString rating; // field 5, as it stands
    QString geboortejaar; // field 7, as it stands

    // How the line's name resembles the one sought, after folding case, accents,
    // blanks, hyphens, dots and spelling variants, particles in front (see Gevouwennaam).
    enum class Soort {
        Gelijk, // the same surname and first names
        Voornamen, // the same surname; first names the same through initials on either side, or the first of the list's
        // Gelijk or Voornamen only when an umlaut or a written "ae", "oe", "ue" is taken
        // for the bare vowel: Kok for Koek, Muller for Müller (Mueller is Gelijk)
        Spelling,
        Woorden, // the same words in another order or split
        Afstand1, // one edit away: surname and first names together
        Afstand2, // two edits away
        // The first names by a short form or call name ("Kees" for Cornelis,
        // "Bert" for Bertus), the surname within two edits
        KorteVorm,
        Achternaam, // the same surname, the first names not at all
    } soort = Soort::Gelijk;

    qsizetype regel = 0; // line number in the list, the first line is 1
    // Fields 3, 4 and 8 as they stand; the national lists leave the title empty.
    QString titel = {};
    QString federatie = {};
    QString sekse = {}; // "M" or "V"

    bool operator==(const Kandidaat &) const = default;
};

struct Kandidatenlijst
{
    // The closest first, by one score over surname and first names together
    // (see Punten in Kandidaten.cpp), then list order.
    QList<Kandidaat> kandidaten;
    // Index in kandidaten of the line offered as chosen, else -1: the only Gelijk or
    // Voornamen line in the whole list, when no Spelling line ranks before it, and
    // unless it fits only through a first name the line shortens while another line
    // with the same surname writes its first names out, within the edits allowed
    // or by a short form ("Keas" fits "K." and is one edit from "Kees"). A short
    // form or the surname alone never makes a line chosen.
    int voorgekozen = -1;

    bool operator==(const Kandidatenlijst &) const = default;
};

// At most this many candidates per name.
inline constexpr qsizetype MaxKandidaten = 10;

QDebug operator<<(QDebug debug, const Kandidaat &kandidaat);
QDebug operator<<(QDebug debug, const Kandidatenlijst &lijst);

// One pass over the list (Windows-1252, ";"-separated, name in field 2): for every
// name in namen, in the report's form, the lines that may be that player. Every
// name is a key of the result, with an empty list when nothing comes close.
// Fails, saying why, when the list cannot be read to its end.
Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidaten(QIODevice &lijst, const QStringList &namen);

// The same for the list file at pad, which must be a regular file within a list's bounds.
Resultaat<QHash<QString, Kandidatenlijst>> ZoekKandidaten(const QString &pad, const QStringList &namen);

// The same over the lines of a list read before. A list of at least twice
// RegelsPerZoekdeel lines is searched in parts side by side; the outcome is
// the same as one pass gives.
inline constexpr qsizetype RegelsPerZoekdeel = 20'000;
QHash<QString, Kandidatenlijst> ZoekKandidaten(const Lijstzoeker &lijst, const QStringList &namen);
