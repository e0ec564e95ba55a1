// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Rapportinhoud.h"
#include "text/Resultaat.h"

#include <QByteArray>
#include <QString>

// Whether the report file holds teken as it stands: a character of the code
// page, but not NUL, which no text file holds, nor 0x1A, which ends one for
// old readers; in FIDE's report only plain ASCII, which every reader of that
// file takes. Half a surrogate pair never is.
bool IsRapportteken(QChar teken, Rapportvorm vorm = Rapportvorm::Bond);

// The report text as the file holds it: Windows-1252, CR LF line ends ("\n",
// "\r\n", U+2028 and U+2029 in the text alike). Every other character that is
// no IsRapportteken of vorm becomes one "?", a pair of surrogates too, as
// ControleerTekens says before saving.
QByteArray Rapportbytes(const QString &tekst, Rapportvorm vorm = Rapportvorm::Bond);

// Saves the text to pad, whole or not at all: an existing file stays as it was
// unless every byte of the new one is on disk. The reason names the path:
// "het bestand "…/Rapport.txt" kan niet worden opgeslagen: de schijf is vol (…)".
Resultaat<void> BewaarRapport(const QString &pad, const QString &tekst, Rapportvorm vorm = Rapportvorm::Bond);
