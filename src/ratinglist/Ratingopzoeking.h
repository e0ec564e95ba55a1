// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Kandidaten.h"
#include "ratinglist/Ratinglijst.h"
#include "state/Records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Who the lookup could not place, whom a remembered link placed, who shares a
// name with someone else in the list, and why the list could not be read, if so.
struct Opzoekverslag
{
    QStringList nietGevonden; // names, in player order
    QStringList viaKoppeling; // names whose line a remembered link chose, in player order
    QStringList geenRegel; // names a remembered "(niet koppelen)" keeps off every line, in player order
    QStringList meervoudig; // names that stand on more than one line of the list, in player order
    // For each name in meervoudig: its lines as the lookup keeps them (Opzoeking::meervoudig), and how many there are.
    QHash<QString, QList<Kandidaat>> regels;
    QHash<QString, qsizetype> aantalRegels;
    QString lijstreden; // empty when the whole list was read
};

// What to look the players up by: their names, and the numbers their remembered links name.
struct Opzoekvraag
{
    QSet<QString> namen;
    QSet<QString> nummers;
};
// Gives speler the federation number, rating and birth year of a list line.
void ZetRatinggegevens(TSpeler &speler, const Ratinggegevens &gegevens);

Opzoekvraag VraagVoor(const QList<TSpeler> &spelers, const QHash<QString, QString> &koppelingen);

// Fills ID, Rating and GebJaar of the players the list's lookup (opzoeking,
// asked with VraagVoor) found: from the first line with the player's name,
// unless koppelingen links the name to a federation number that is in the
// list. Then the link decides: the name's own line with that number, else the
// list's first line with it; a link that only confirms a name's one line is
// not counted in viaKoppeling. A link to a number not in the list changes
// nothing. A link to no line keeps the player's blank values (geenRegel, not
// nietGevonden). Players not found keep their blank values.
Opzoekverslag ZoekBondsnrsEnratings(QList<TSpeler> &spelers, const Opzoeking &opzoeking,
                                    const QHash<QString, QString> &koppelingen = {});
