// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratingopzoeking.h"

#include "ratinglist/Ratinglijst.h"

#include <optional>

namespace {

// The line a remembered link chooses for naam, if its number is in the list:
// the name's own line with that number, else the first line with it.
std::optional<Ratinggegevens> Gekoppeld(const Opzoeking &opzoeking, const QString &naam, const QString &nummer)
{
    // A name on one line only has no entry here, so value() gives an empty list and the next check
    // takes over.
    for (const Kandidaat &regel : opzoeking.meervoudig.value(naam))
        if (regel.relatienummer == nummer)
            return RatinggegevensVan(regel);
    // The single line of a name stands in gevonden alone; for a name on several lines this is the
    // first of them.
    if (const auto eigen = opzoeking.gevonden.constFind(naam);
        eigen != opzoeking.gevonden.cend() && eigen->ID == nummer)
        return *eigen;
    // The name plays no part here: the number's line counts even when the list spells the player
    // differently.
    if (const auto regel = opzoeking.perNummer.constFind(nummer); regel != opzoeking.perNummer.cend())
        return *regel;
    return std::nullopt;
}

} // namespace

// Overwrites all six fields, so an empty value in the line clears what the player had; Naam is
// left alone.
void ZetRatinggegevens(TSpeler &speler, const Ratinggegevens &gegevens)
{
    speler.ID = gegevens.ID;
    speler.Rating = gegevens.Rating;
    speler.GebJaar = gegevens.GebJaar;
    speler.Geslacht = gegevens.Geslacht;
    speler.Titel = gegevens.Titel;
    speler.Federatie = gegevens.Federatie;
}

// Sets merge players of one name and links to one number. An empty link means "no line" and asks
// for no number.
Opzoekvraag VraagVoor(const QList<TSpeler> &spelers, const QHash<QString, QString> &koppelingen)
{
    Opzoekvraag vraag;
    for (const TSpeler &speler : spelers) {
        vraag.namen.insert(speler.Naam);
        if (const auto koppeling = koppelingen.constFind(speler.Naam);
            koppeling != koppelingen.cend() && !koppeling->isEmpty())
            vraag.nummers.insert(*koppeling);
    }
    return vraag;
}

// Settles each player in a fixed order: an empty link, a link whose number was found, the name's
// first line, not found.
Opzoekverslag ZoekBondsnrsEnratings(QList<TSpeler> &spelers, const Opzoeking &opzoeking,
                                    const QHash<QString, QString> &koppelingen)
{
    Opzoekverslag verslag;
    // A failed reading does not stop the work: players found before the failure still get their
    // values.
    if (opzoeking.fout)
        verslag.lijstreden = opzoeking.fout->reden;
    for (TSpeler &speler : spelers) {
        const QString &naam = speler.Naam;
        const auto meervoudig = opzoeking.meervoudig.constFind(naam);
        // Noted before any link is looked at, so a shared name is reported even when a link
        // settles it.
        if (meervoudig != opzoeking.meervoudig.cend()) {
            verslag.meervoudig.append(naam);
            verslag.regels.insert(naam, *meervoudig);
            // The count can exceed the lines kept: of 80 lines without numbers sought, 50 are
            // kept.
            verslag.aantalRegels.insert(naam, opzoeking.aantalRegels.value(naam, meervoudig->size()));
        }
        const auto gevonden = opzoeking.gevonden.constFind(naam);
        const auto koppeling = koppelingen.constFind(naam);
        if (koppeling != koppelingen.cend() && koppeling->isEmpty()) {
            verslag.geenRegel.append(naam); // keeps the blanks of a player not found
            continue;
        }
        // Also empty when the linked number is not in the list; the name's first line then
        // decides.
        const std::optional<Ratinggegevens> gekoppeld =
            koppeling == koppelingen.cend() ? std::nullopt : Gekoppeld(opzoeking, naam, *koppeling);
        if (gekoppeld) {
            ZetRatinggegevens(speler, *gekoppeld);
            // With one line numbered 123, a link to 123 changes nothing; with two such lines it
            // made a choice.
            const bool bevestigt = meervoudig == opzoeking.meervoudig.cend() && gevonden != opzoeking.gevonden.cend()
                && gevonden->ID == *koppeling;
            if (!bevestigt)
                verslag.viaKoppeling.append(naam);
        } else if (gevonden != opzoeking.gevonden.cend()) {
            ZetRatinggegevens(speler, *gevonden);
        } else {
            verslag.nietGevonden.append(naam);
        }
    }
    return verslag;
}
