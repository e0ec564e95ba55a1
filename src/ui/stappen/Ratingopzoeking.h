// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Grenzen.h"
#include "state/Records.h"
#include "state/Tabel.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Who the lookup could not place, how many a remembered link placed, and why
// the list could not be read, if so.
struct Opzoekverslag
{
    QStringList nietGevonden; // names, in player order
    int viaKoppeling = 0; // players found through a remembered link
    QString lijstreden; // empty when the whole list was read
};

// Looks players 1..Nsp up by name in the rating list at lijstpad and fills ID,
// Rating and GebJaar of those found. A player not found by name but linked to
// a federation number in koppelingen gets the values of the list's first line
// with that number, as a found player; the others keep their blank values. A
// list that cannot be read leaves every player it did not reach not found.
Opzoekverslag ZoekBondsnrsEnratings(Tabel<TSpeler, 1, MaxNspelers> &Spelerslijst, int Nsp, const QString &lijstpad,
                                    const QHash<QString, QString> &koppelingen = {});
