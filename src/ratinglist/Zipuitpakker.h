// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Uitpakgrenzen.h"
#include "Zipleden.h"
#include "text/Resultaat.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

struct Uitgepakt
{
    QStringList bestanden; // paths below the target folder of the files put in place
    QStringList overgeslagen; // member names that the choice left out
};

// Told how many of the members to unpack are written and how many there are,
// first with none written, then after each member; returning false cancels
// the unpacking, whose result is then afgebroken().
using Uitpakvoortgang = std::function<bool(qint64 gedaan, qint64 totaal)>;

// Takes the unpacked bytes of a member, a block at a time; a failure stops the
// unpacking with its reason.
using Lidontvanger = std::function<Resultaat<void>(QByteArrayView blok)>;

// The hidden work folder that UnzipFile makes inside its target: this and six
// letters. A member whose path begins with such a name is refused, so that
// what the next start clears away (HerstelWerkmappen) is never the user's.
inline constexpr QStringView Uitpakmapvoorvoegsel = u".uitpakken-";

// Unpacks the members of the ZIP archive Filenaam that uitpakken chooses (all
// when it is null) below the folder Dirnaam, all or nothing. Every member is
// checked first (see LeesZipinhoud); then the chosen ones are written into a
// work folder inside Dirnaam, on its own disk, stopping as soon as a member
// gives more bytes than it declared, or the disk is full; only when all are
// complete are they put on the disk together and renamed into the place of
// the files of the same name, in one journalled go (VervangAlle). Any failure
// or a cancel leaves Dirnaam as it was and says why in Dutch; a crash during
// the renames is put right at the next start. A file gets the member's
// modification time.
Resultaat<Uitgepakt> UnzipFile(const QString &Filenaam, const QString &Dirnaam, const Uitpakgrenzen &grenzen,
                               const Ledenkeuze &uitpakken = {}, const Uitpakvoortgang &voortgang = {});

// Unpacks the members of the ZIP archive Filenaam that uitpakken chooses into
// ontvang, one after another, without writing a file: the same checks of every
// member first, and the same bounds, sizes and CRCs, as UnzipFile. A list far
// larger than memory is read this way as it unpacks. The members handed over,
// and those the choice left out.
Resultaat<Zipinhoud> LeesZipleden(const QString &Filenaam, const Uitpakgrenzen &grenzen, const Ledenkeuze &uitpakken,
                                  const Lidontvanger &ontvang);
