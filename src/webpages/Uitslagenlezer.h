// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Partij.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

class QIODevice;

// What reading one results page gave.
struct Rondelezing
{
    QList<Partij> partijen; // in page order, rows of one player too; on a failure the games before it
    std::optional<Fout> fout; // why the page could not be read to its end
    bool datumregel = false; // whether the page has a line with "gespeeld op"
};

// Name of a round's results page: tournament character 2, round 11 -> "C2R11Uitslagen.htm".
QString Uitslagenbestandsnaam(QChar toernooi, int ronde);

// Reads round Rnr of the tournament whose pages carry the character Tnr from
// the folder websiteDir. Fails when the page is missing, no regular file,
// larger than a page can be, when it holds a 101st game or a name without a
// surname. The round number is not checked here: that is the table's business.
Rondelezing LeesUitslagenbestand(const QString &websiteDir, QChar Tnr, int Rnr);

// Reads an open results page.
Rondelezing LeesUitslagen(QIODevice &pagina);
