// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Uitpakgrenzen.h"
#include "text/Resultaat.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include <zip.h>

// Which members are unpacked, by their path steps and whether the member is a
// folder entry; null: all.
using Ledenkeuze = std::function<bool(const QStringList &stappen, bool map)>;

// One member of an archive, checked and chosen for unpacking.
struct Zipled
{
    zip_uint64_t index;
    QString naam; // as the archive writes it
    QString pad; // below the target folder, steps joined by "/"
    bool map; // a folder entry
    qint64 grootte; // unpacked, as the central directory declares it
    zip_uint32_t crc; // of the unpacked bytes, as declared
    zip_uint16_t methode;
    qint64 tijd; // modification time in seconds since 1970; -1 when unknown
};

struct Zipinhoud
{
    QList<Zipled> leden; // to unpack, in archive order
    QStringList overgeslagen; // names the choice left out, folder entries included
};

// An archive of more members than maxLeden: "het ZIP-bestand bevat meer dan 10000 bestanden".
Fout TeveelLeden(qint64 maxLeden);

// What is wrong with the member named naam: "het bestand "x" in het ZIP-bestand <wat>".
Fout Lidfout(const QString &naam, const QString &wat);

// Whether lid, packed into gepakt bytes, keeps the bound on how well a member
// may be packed (grenzen.maxVerhouding above grenzen.verhoudingsdrempel).
Resultaat<void> KeurVerhouding(const Zipled &lid, qint64 gepakt, const Uitpakgrenzen &grenzen);

// Reads and checks the central directory before the first byte is written: a
// member whose name could land outside doelmap (absolute, "..", a drive, a link
// member, a path through a link standing below doelmap), one that is encrypted
// or packed other than stored, Deflate or Deflate64, and any bound of grenzen passed, make the
// whole archive fail with the member named.
Resultaat<Zipinhoud> LeesZipinhoud(zip_t *archief, const QDir &doelmap, const Uitpakgrenzen &grenzen,
                                   const Ledenkeuze &uitpakken);
