// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Kandidaten.h"
#include "ratinglist/Lijstzoeker.h"
#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratingopzoeking.h"
#include "report/Rapportregels.h"
#include "text/Melding.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct Programmatoestand;

// The players of the last report whom the director may want to place by hand,
// and what the director decided for them so far.
struct Plaatsing
{
    Opzoekverslag verslag; // the report's lookup
    QSet<QString> nietKoppelen; // players for whom the director chose no line
};

// Why a player has a row in the search dialog.
enum class Zoekreden {
    NietGevonden, // no line with the player's name
    Meervoudig, // the name stands on more than one line; the first was taken
    Gekoppeld, // a remembered link chose the line
    Gevonden, // found by name on one line: shown when the director asks for every player
};

// One player to place, with the list lines that may be that player.
struct Zoekrij
{
    QString naam; // as the report writes it
    Zoekreden reden = Zoekreden::NietGevonden;
    QList<Kandidaat> kandidaten; // closest first; for a shared name its lines, at most MaxNaamregels and a linked one
    int gekozen = -1; // the line the report now takes, or the one line equal to the name; -1: none
    QString nummer; // the player's federation number in the report now; empty: none
    qsizetype meer = 0; // lines of a shared name not among the kandidaten
};

struct Zoekopdracht
{
    QList<Zoekrij> rijen; // in player order
    // The whole list, for the rows' search fields; null when there is none.
    std::shared_ptr<const Lijstzoeker> lijst;
};

// "Spelers zoeken…": a row for every player of the last report, each with the
// line it now has chosen: Gevonden for those found by name on one line. The
// list is read once, for the candidates and the search fields. No dialog, and
// the box that says why, when the list cannot be read to its end or the report
// has no players.
Stapuitkomst<Zoekopdracht> MaakZoekopdracht(const Programmatoestand &toestand, const Plaatsing &plaatsing);

// Lines a search field offers at most, as many as a shared name's row: more
// than a list a director reads.
inline constexpr qsizetype MaxZoekregels = MaxNaamregels;
// What a search field found, beside it: "12 regels", "geen regel gevonden",
// "meer dan 50 regels" for more than MaxZoekregels.
QString Aantaltekst(qsizetype gevonden);
// A line of the list as the dialog offers it: "7012345  Wit, Jan de  rating 1850  geboren 1970".
QString Kandidaattekst(const Kandidaat &kandidaat);

// What a row of the search dialog says of its player.
struct Zoekrijtekst
{
    QString speler; // the name, and below it why the row is there: "De Wit, Jan\n(niet gevonden)"
    QString nietOnthouden; // why the choice cannot be remembered, a sentence; empty when it can
};
Zoekrijtekst ZoekrijtekstVan(const Zoekrij &rij);

// Where the dialog shows no row: every player was found on their name.
QString Geenzoekrijentekst();
// A row's first entry, for no line at all: "(niet koppelen)".
QString Nietkoppelentekst();

// The line the director chose for a player (none: no line), and whether to remember that.
struct Spelerskeuze
{
    QString naam;
    std::optional<Kandidaat> kandidaat;
    bool onthouden = true;
};

// Fills the chosen players' number, rating and birth year in toestand.Rapport
// from their lines, as a found player's are filled,
// and blanks them for a player given no line ("(niet koppelen)"). With
// "onthouden", LIJSTEN/KOPPELINGEN.csv (KOPPELINGEN-FIDE.csv for a FIDE kind,
// KoppelingenPad) remembers the choice: the chosen line,
// or no line, which keeps the player off every line in later reports too
// until a line is chosen for him again. The report made anew, for the report
// box; says when the choices could not be remembered, and when players now
// share a number.
Stapuitkomst<Gemaaktrapport> NeemSpelerskeuzesOver(Programmatoestand &toestand, Plaatsing &plaatsing,
                                                   const QList<Spelerskeuze> &keuzes);
