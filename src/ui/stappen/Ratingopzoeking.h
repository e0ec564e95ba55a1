// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Kandidaten.h"
#include "state/Grenzen.h"
#include "state/Records.h"
#include "state/Tabel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Who the lookup could not place, whom a remembered link placed, who shares a
// name with someone else in the list, and why the list could not be read, if so.
struct Opzoekverslag
{
    QStringList nietGevonden; // names, in player order
    QStringList viaKoppeling; // names whose line a remembered link chose, in player order
    QStringList meervoudig; // names that stand on more than one line of the list, in player order
    QHash<QString, QList<Kandidaat>> regels; // for each name in meervoudig: every line with that name, list order
    QString lijstreden; // empty when the whole list was read
};

// Looks players 1..Nsp up by name in the rating list at lijstpad and fills ID,
// Rating and GebJaar of those found: from the first line with the player's
// name, unless koppelingen links the name to a federation number that is in
// the list. Then the link decides: the name's own line with that number, else
// the list's first line with it; a link that only confirms a name's one line
// is not counted in viaKoppeling. A link to a number not in the list changes
// nothing. Players not found keep their blank values. A list that cannot be
// read leaves every player it did not reach not found.
Opzoekverslag ZoekBondsnrsEnratings(Tabel<TSpeler, 1, MaxNspelers> &Spelerslijst, int Nsp, const QString &lijstpad,
                                    const QHash<QString, QString> &koppelingen = {});
