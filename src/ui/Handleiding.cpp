// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Handleiding.h"

#include "Instellingen.h"

// Builds the guide's text as a list with one entry for each line, where an empty QString gives the
// blank line between two tips. The tips name the window's steps by number, so renumbering a step
// means changing the text here too; step 2 has no heading of its own and is explained under step
// 1. The last entry is put together at run time from a fixed sentence, AuthorContact and a full
// stop.
QStringList Handleidingregels()
{
    // Adjacent literals inside one QStringLiteral join into a single entry, so a long tip stays
    // one line for the text box to wrap. A comma between them would not start a new entry; that
    // takes a QStringLiteral of its own.
    return {
        QStringLiteral("KORTE HANDLEIDING"),
        QString(),
        QStringLiteral("Met dit programma kan er een rating-rapportage gemaakt worden van een toernooi dat met het "
                       "programma DORVAK verwerkt is. Hierbij wordt gebruik gemaakt van de Webbestanden uit DORVAK. "
                       "Voer de nevenstaande stappen in de aangegeven volgorde uit en raadpleeg waar nodig "
                       "onderstaande tips."),
        QString(),
        QStringLiteral("Tip bij stap 1:"),
        QStringLiteral("Kies een KNSB-lijst voor het rapport aan de KNSB (Rapport.txt), of een FIDE-lijst voor het "
                       "rapport aan de FIDE (Rapport.trf). Stap 2 haalt de gekozen lijst op."),
        QString(),
        QStringLiteral("Tip bij stap 3:"),
        QStringLiteral("Deze stap is optioneel, indien de Webbestanden eerder zijn gecomprimeerd in een ZIP-bestand, "
                       "dan kan hiermee dat ZIP-bestand worden uitgepakt."),
        QString(),
        QStringLiteral("Tip bij stap 4:"),
        QStringLiteral("Hier moet de map (directory) gekozen worden waar de DORVAK-webbestanden zich in bevinden."),
        QString(),
        QStringLiteral("Tip bij stap 5:"),
        QStringLiteral("Er kunnen zich webbestanden van verschillende toernooien in de Webbestanden-map bevinden, "
                       "daarom dient hier het gewenste toernooi gekozen te worden."),
        QString(),
        QStringLiteral("Tip bij stap 6 en 7:"),
        QStringLiteral("Kies de begin- en eindronden waarvoor de ratingrapportage gemaakt moet worden."),
        QString(),
        QStringLiteral("Tip bij stap 8:"),
        QStringLiteral("Voer een aantal nog ontbrekende toernooigegevens in."),
        QString(),
        QStringLiteral("Tip bij stap 9:"),
        QStringLiteral("bekijk het resultaat en bewerk dit waar nodig nog handmatig. Sla het daarna op."),
        QString(),
        QStringLiteral("Nog vragen? Stuur een mail naar de auteur: ") + AuthorContact.toString() + u'.',
    };
}
