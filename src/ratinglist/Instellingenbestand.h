// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Downloadinstellingen.h"

#include <QString>
#include <QStringList>

// The program's settings file: an INI file in the user's configuration folder
// (on Linux ~/.config/ratingrapportage/ratingrapportage.ini). Its section
// [Ratinglijst] may give the federation's server (Basisadres) and where each
// kind's archive lies (Klassiek, Rapid, Snel): a path below the server, or an
// https:// address of its own. A missing file or key keeps the built-in value.
QString StandaardInstellingenbestand();

struct Gelezeninstellingen
{
    Downloadinstellingen instellingen;
    // One Dutch sentence per value that was ignored, naming its key.
    QStringList genegeerd;
};

// Reads the settings at pad. A value that is no https:// address (or, for a
// kind, no path starting with "/") is ignored: a plain-HTTP server could hand
// over anything as the rating list.
Gelezeninstellingen LeesInstellingenbestand(const QString &pad);
