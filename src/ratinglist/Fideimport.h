// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Lijstcontrole.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The lists in LIJSTEN made from FIDE's one list, in the order of its rating
// columns (standard, rapid, blitz): "FIDE-KLASSIEK.csv", ….
QStringList Fidelijstbestanden();

// Takes FIDE's list at bron, its ZIP archive (known by its first bytes; its one
// file at the top is read as it unpacks, within Fidearchiefgrenzen) or its
// text itself, and turns it into the three lists of the national layout
// (Fidelijstomzetter), written in werkmap and then put in lijstenMap together,
// or none of them, journalled in werkmap (a Vervangmap in lijstenMap). The
// lists carry the date of FIDE's file. What is put in place for kind soort
// names that kind's list. On a failure the previous lists stay as they were.
Resultaat<Nieuwelijst> NeemFidelijstOver(QChar soort, const QString &bron, const QString &lijstenMap,
                                         const QString &werkmap);
