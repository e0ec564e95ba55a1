// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Uitpakgrenzen.h"
#include "Zipleden.h"
#include "text/Resultaat.h"

#include <QString>
#include <QStringList>

struct Uitgepakt
{
    QStringList bestanden; // paths below the target folder of the files put in place
    QStringList overgeslagen; // member names that the choice left out
};

// Unpacks the members of the ZIP archive Filenaam that uitpakken chooses (all
// when it is null) below the folder Dirnaam, all or nothing. Every member is
// checked first (see LeesZipinhoud); then the chosen ones are unpacked into a
// temporary folder beside Dirnaam, stopping as soon as a member gives more
// bytes than it declared, and only when all are complete do they replace the
// files of the same name below Dirnaam, in one go. Any failure leaves Dirnaam
// as it was and says why in Dutch. A file gets the member's modification time.
Resultaat<Uitgepakt> UnzipFile(const QString &Filenaam, const QString &Dirnaam, const Uitpakgrenzen &grenzen,
                               const Ledenkeuze &uitpakken = {});
