// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/Melding.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct Programmatoestand;

// Players of one report with the same federation number, by number.
struct Dubbelnummer
{
    QString nummer;
    QStringList namen;

    bool operator==(const Dubbelnummer &) const = default;
};
QDebug operator<<(QDebug debug, const Dubbelnummer &dubbel);

QList<Dubbelnummer> DubbeleNummers(const QHash<QString, QStringList> &spelersPerNummer);
// "7012345: De Wit, Jan en Wit, Jan de", one line a number.
QString Dubbelnummertekst(const QList<Dubbelnummer> &dubbel);
// Below the search dialog's rows while players share a chosen number; empty when none do.
QString Dubbelnummerwaarschuwing(const QList<Dubbelnummer> &dubbel);

// After step 9 and after the dialog: a box when players of the report share a number.
Meldingen Dubbelnummermeldingen(const Programmatoestand &toestand);
