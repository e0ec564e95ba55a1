// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Kandidaten.h"
#include "text/Invoerbestand.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QDebug;
class QIODevice;

// The list file of a rating kind: 'K' "KLASSIEK.csv", 'R' "RAPID.csv",
// 'S' "SNEL.csv"; empty for any other kind.
QString RatinglijstBestandsnaam(QChar ratingsoort);

// Hands a list line (Windows-1252, ";"-separated) with its number, the first
// line being 1; the view holds until the next line. False stops the reading.
using Regelbezoeker = std::function<bool(QStringView regel, qsizetype regelnummer)>;

// A FIDE list in LIJSTEN holds every player FIDE has, some two million lines
// and a hundred MB; the national lists stay within Lijstgrenzen.
inline constexpr Leesgrenzen Fidelijstgrenzen{512 * 1024 * 1024, 64 * 1024};

// The bounds the list file at pad is read within: Fidelijstgrenzen for the
// FIDE lists (by their names in LIJSTEN), Lijstgrenzen for any other.
Leesgrenzen LeesgrenzenVan(const QString &pad);

// The one pass over a list that every search makes: each line in order to
// bezoek, to the list's last byte (0x1A is an ordinary character here). Fails
// when the list could not be read to its end; the lines before that have been
// handed over.
Resultaat<void> LoopLijstDoor(QIODevice &lijst, const Regelbezoeker &bezoek, const Leesgrenzen &grenzen = Lijstgrenzen);

// The same for the list file at pad, which must be a regular file within its
// bounds (LeesgrenzenVan); a reason names the file.
Resultaat<void> LoopLijstDoor(const QString &pad, const Regelbezoeker &bezoek);

// A list to be read: hands its lines over with LoopLijstDoor. The device or
// path it stands for must outlive it.
using Lijstlezing = std::function<Resultaat<void>(const Regelbezoeker &bezoek)>;
Lijstlezing LezingVan(QIODevice &lijst);
Lijstlezing LezingVan(const QString &pad);

// The first eight ";"-separated fields of a list line, as views into regel.
// There is no quoting: a ";" always separates. Missing fields are empty; a
// ninth and later are dropped.
std::array<QStringView, 8> RatingregelVeldstukken(QStringView regel);
// The second field, the name, alone: the searches look at no other field
// of the lines that are not a match.
QStringView Naamveld(QStringView regel);

// What a player takes from a list line, in the report's form and under the
// names of the player's record (TSpeler): always made from the line's
// Kandidaat by RatinggegevensVan, so the two cannot drift apart.
struct Ratinggegevens
{
    QString ID; // federation number, as it stands
    QString Rating; // rating, blanks in front up to four characters
    QString GebJaar; // year of birth, as it stands
    // Only a FIDE list has these; see TSpeler.
    QString Geslacht = {};
    QString Titel = {};
    QString Federatie = {};

    bool operator==(const Ratinggegevens &) const = default;
};

QDebug operator<<(QDebug debug, const Ratinggegevens &gegevens);

// A list line as a candidate of the given kind: number, name, rating, birth
// year, title, federation and sex as they stand, and its line number (the
// first line is 1).
Kandidaat Regelkandidaat(QStringView regel, qsizetype regelnummer, Kandidaat::Soort soort = Kandidaat::Soort::Gelijk);

// The player's sex as the report writes it ("m", "w") from the list's ("M", "V"); empty for anything else.
QString Geslacht(const QString &sekse);

// What a player gets from a list line: the rating with blanks in front up to
// four characters, the sex as the report writes it.
Ratinggegevens RatinggegevensVan(const Kandidaat &regel);

// Lines kept of a name that stands on more than one line: more than a director
// reads through, and as many as a search field offers. A list that holds one
// name a million times would otherwise fill memory and the dialog's lists.
inline constexpr qsizetype MaxNaamregels = 50;

// What a lookup found: for every name found, the values of the first line
// whose name field equals it exactly, and for a name on more than one line its
// lines and their number; for every federation number asked for, the values of
// the first line whose number field equals it. When the list could not be read
// to its end, fout says why and the rest holds what was found before.
struct Opzoeking
{
    QHash<QString, Ratinggegevens> gevonden;
    // For a name on more than one line: its first MaxNaamregels lines, and after
    // them the name's first line with each number sought that they lack; list order, Gelijk.
    QHash<QString, QList<Kandidaat>> meervoudig;
    QHash<QString, qsizetype> aantalRegels; // for each name in meervoudig: the lines that have it
    QHash<QString, Ratinggegevens> perNummer;
    std::optional<Fout> fout;
};

// How a lookup compares a name sought with a list's name field: as it stands
// (the national lists write names as the pages do), or folded (FIDE writes
// them in ASCII, its particles in front: "Mueller, Zoe" for "Müller, Zoë"), so
// that two names with the same Gevouwennaam::sleutel are one.
enum class Naamvergelijking { Exact, Gevouwen };

// Folded for a FIDE kind, exact for any other.
Naamvergelijking NaamvergelijkingVan(QChar ratingsoort);

// One pass over an open list for all names and numbers at once; with any name
// sought the list is read to its end, to find the names that stand twice
// (compared as vergelijking says: folded, two lines of names that fold alike
// are a name that stands twice).
Opzoeking ZoekSpelersInRatinglijst(QIODevice &lijst, const QSet<QString> &namen, const QSet<QString> &nummers = {},
                                   Naamvergelijking vergelijking = Naamvergelijking::Exact);

// The same for the list file at pad, which must be a regular file within its bounds.
Opzoeking ZoekSpelersInRatinglijst(const QString &pad, const QSet<QString> &namen, const QSet<QString> &nummers = {},
                                   Naamvergelijking vergelijking = Naamvergelijking::Exact);
