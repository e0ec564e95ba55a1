// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Overslaan.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// A folder's contents, by path relative to it: a file with its bytes, a
// folder with a trailing "/" and no bytes, a link as "-> " and its target.
using Mapinhoud = QMap<QString, QByteArray>;

// Everything below map; links are not followed.
Mapinhoud InhoudVan(const QString &map);

// The bytes of the file at pad; empty when it cannot be read.
QByteArray InhoudVanBestand(const QString &pad);

// So that QCOMPARE shows both sides of a failing folder comparison.
char *toString(const Mapinhoud &inhoud);

// Makes map, and the files and folders of inhoud below it (keys as InhoudVan
// gives them); a failure is the test's, with the path that could not be made (see HULP).
void Maak(const QString &map, const Mapinhoud &inhoud);

// Copies the folder van to naar, sub-folders included; a failure is the test's.
void KopieerMap(const QString &van, const QString &naar);

// Makes a FIFO at pad, as a hostile folder may hold one; false when it cannot.
bool MaakFifo(const QString &pad);

