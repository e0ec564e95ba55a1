// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Werkplaats.h"

#include "text/Bestandsfout.h"
#include "text/Resultaat.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Whether a file can be made in map, by making one: on Windows the folder's
// attributes say nothing of a write-protected stick or of the folder's rights.
Resultaat<void> KeurSchrijfbaar(const QString &map)
{
    // QTemporaryFile fills in the XXXXXX with a name not yet in use, so no existing file is
    // touched, and removes the file again when proef goes out of scope.
    QTemporaryFile proef(map + QStringLiteral("/.ratingrapportage-proef-XXXXXX"));
    // The reason is given for the name without its XXXXXX, as no file with a filled-in name came
    // to be.
    if (!proef.open())
        return Mislukt(
            Schrijfreden(proef.error(), proef.errorString(), map + QStringLiteral("/.ratingrapportage-proef")));
    return {};
}

Werkplaats Naast(const QString &map)
{
    return {map, map + u'/' + DraagbaarInstellingenbestand.toString(), {}};
}

} // namespace

QDebug operator<<(QDebug debug, const Werkplaats &plaats)
{
    // Puts the caller's spacing back on return, which nospace below changes.
    const QDebugStateSaver bewaard(debug);
    debug.nospace() << "Werkplaats(" << plaats.map << ", " << plaats.instellingenbestand;
    for (const Melding &melding : plaats.meldingen)
        debug << ", " << melding.tekst;
    return debug << ')';
}

bool IsDraagbareMap(const QString &programmamap)
{
    // A folder of that name does not count; the content of the file is not looked at.
    return QFileInfo(programmamap + u'/' + Draagbaarmerk.toString()).isFile();
}

Werkplaats KiesWerkplaats(const QString &programmamap, const QString &startmap, const QString &documenten,
                          const QString &instellingenbestand)
{
    // Decided before the write test, so that an installed program never tries to make a file in
    // its own folder.
    if (!IsDraagbareMap(programmamap))
        return {startmap, instellingenbestand, {}};
    const Resultaat<void> schrijfbaar = KeurSchrijfbaar(programmamap);
    if (schrijfbaar)
        return Naast(programmamap);
    // With documenten "/home/u/Documents" the settings file becomes
    // "/home/u/Documents/Ratingrapportage/ratingrapportage.ini".
    Werkplaats elders = Naast(documenten + QStringLiteral("/Ratingrapportage"));
    // Makes missing parent folders too, and leaves a folder that an earlier start made as it is.
    QDir().mkpath(elders.map);
    // Naast hands back no boxes, so this is the only one; its second text opens with the reason
    // the write test gave.
    elders.meldingen.append(
        {QStringLiteral("In de map van het programma, %1, kan niet worden geschreven; DORVAK-RATINGRAPPORTAGE werkt "
                        "daarom in %2.")
             .arg(Padtekst(programmamap), Padtekst(elders.map)),
         QStringLiteral("%1 LIJSTEN, DATA en de instellingen staan nu daar. Om ze weer naast het programma te "
                        "houden: zet de schrijfbeveiliging van de USB-stick uit, of kopieer de map van het programma "
                        "naar een schijf waarop geschreven kan worden.")
             .arg(Zin(schrijfbaar.reden()))});
    return elders;
}
