// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Rapportinhoud.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QString>

// The working folders live below the folder the program was started in. Paths
// are built from that captured folder, never from the current directory.
QString LijstenMap(const QString &programDir);
QString DataMap(const QString &programDir);
// The saved report: DATA/Rapport.txt, FIDE's DATA/Rapport.trf; neither takes the other's place.
QString RapportPad(const QString &programDir, Rapportvorm vorm = Rapportvorm::Bond);
// The rating list of kind soort in LIJSTEN ("…/LIJSTEN/KLASSIEK.csv"); the
// bare folder for a kind without a list.
QString RatinglijstPad(const QString &programDir, QChar soort);
// The links between players not found and their numbers, kept beside the
// lists: "KOPPELINGEN.csv" for the national lists, "KOPPELINGEN-FIDE.csv" for
// FIDE's, whose numbers are of another kind.
QString KoppelingenPad(const QString &programDir, QChar soort);

// Makes LIJSTEN and then DATA when missing (one level each); stops at the
// first that cannot be made, naming it.
Resultaat<void> MaakWerkmappen(const QString &programDir);

// Whether step 3 may unpack into DATA: not when DATA, followed through links,
// is LIJSTEN or the program's folder or holds either of them, for an archive
// would then replace the rating lists and the links unchecked. Fails naming
// both folders.
Resultaat<void> KeurUitpakmap(const QString &programDir);
