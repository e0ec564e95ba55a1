// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerszoekstap.h"

#include "Dubbelnummers.h"
#include "werkmap/Werkmappen.h"
#include "ratinglist/Koppelingen.h"
#include "ratinglist/Ratinglijst.h"
#include "report/Rapportregels.h"
#include "state/Programmatoestand.h"
#include "text/Resultaat.h"
#include "werkmap/Werkmappen.h"

#include <algorithm>

namespace {

// Builds the rows of the search dialog from a report already made, and takes the choices made
// there back into that report. MaakZoekopdracht gives each player a reason, candidates and a
// preselected line; the text functions word those rows; NeemSpelerskeuzesOver fills in the
// choices, remembers the ones asked for and makes the report anew. Both ends share the Plaatsing,
// whose verslag and nietKoppelen carry earlier choices into the next search. Players are matched
// on their exact name, so namesakes in one report are treated alike.
QSet<QString> Verzameling(const QStringList &namen)
{
    return {namen.cbegin(), namen.cend()};
}

// The line of rij that the player's number names; added in front when the
// candidates lack it, as a link to a line of another name does.
int KiesRegelMetNummer(Zoekrij &rij, const QString &nummer, const Lijstzoeker *lijst)
{
    // Compares the numbers as exact text, so the caller trims the player's number first.
    const auto gevonden = std::find_if(rij.kandidaten.cbegin(), rij.kandidaten.cend(),
                                       [&nummer](const Kandidaat &k) { return k.relatienummer == nummer; });
    if (gevonden != rij.kandidaten.cend())
        return int(gevonden - rij.kandidaten.cbegin());
    if (const std::optional<Kandidaat> regel = lijst ? lijst->metNummer(nummer) : std::nullopt) {
        // Going in front makes the new line index 0 and moves the others up by one, so an index
        // taken from the candidates before this call no longer fits.
        rij.kandidaten.prepend(*regel);
        return 0;
    }
    // Neither the candidates nor the list know the number, so no line is selected.
    return -1;
}

// Spaces rather than empty strings: the values keep a fixed width of 7, 4 and 4 characters, yet
// trim to nothing.
const Ratinggegevens Blanco{QString(7, u' '), QString(4, u' '), QString(4, u' ')};

QString Redentekst(Zoekreden reden)
{
    // Without a default, a compiler can warn when a new Zoekreden gets no text here.
    switch (reden) {
    case Zoekreden::NietGevonden: return QStringLiteral("niet gevonden");
    case Zoekreden::Meervoudig: return QStringLiteral("meer dan eens in de lijst");
    case Zoekreden::Gekoppeld: return QStringLiteral("via een koppeling");
    case Zoekreden::Gevonden: return QStringLiteral("gevonden");
    }
    return {};
}

} // namespace

Stapuitkomst<Zoekopdracht> MaakZoekopdracht(const Programmatoestand &toestand, const Plaatsing &plaatsing)
{
    const Opzoekverslag &verslag = plaatsing.verslag;
    const QSet<QString> nietGevonden = Verzameling(verslag.nietGevonden);
    const QSet<QString> meervoudig = Verzameling(verslag.meervoudig);
    // A remembered "no line" counts as a link too, so both lists go into one set.
    const QSet<QString> gekoppeld = Verzameling(verslag.viaKoppeling + verslag.geenRegel);

    Resultaat<Lijstzoeker> lijst = Lijstzoeker::Lees(RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort));
    if (!lijst)
        return {{}, {{QStringLiteral("Zoeken in de ratinglijst mislukt"), Zin(lijst.reden()), true}}};
    Zoekopdracht opdracht;
    // The list is moved into shared ownership and travels with the opdracht, so it outlives this
    // function; lijst itself may not be used after this.
    opdracht.lijst = std::make_shared<const Lijstzoeker>(std::move(*lijst));

    QStringList teZoeken; // a shared name's rows are its own lines, the others' come from the search
    for (const TSpeler &speler : toestand.Rapport.Spelers) {
        if (!meervoudig.contains(speler.Naam))
            teZoeken.append(speler.Naam);
    }
    // One search for all names together, with the results looked up by name in the loop below.
    const QHash<QString, Kandidatenlijst> kandidaten = ZoekKandidaten(*opdracht.lijst, teZoeken);

    for (const TSpeler &speler : toestand.Rapport.Spelers) {
        Zoekrij rij;
        rij.naam = speler.Naam;
        // The order decides when a name is in more than one set: a link goes before a shared name,
        // and that before not found. Gevonden is what remains, so found players get a row as well.
        if (gekoppeld.contains(speler.Naam))
            rij.reden = Zoekreden::Gekoppeld;
        else if (meervoudig.contains(speler.Naam))
            rij.reden = Zoekreden::Meervoudig;
        else if (nietGevonden.contains(speler.Naam))
            rij.reden = Zoekreden::NietGevonden;
        else
            rij.reden = Zoekreden::Gevonden;

        // -1 means no preselection. It stays so for a shared name, since nothing tells which of
        // its lines is the player's.
        int voorgekozen = -1;
        if (meervoudig.contains(speler.Naam)) {
            rij.kandidaten = verslag.regels.value(speler.Naam);
            // What the report kept may be fewer lines than the list holds: 30 counted and 20 kept
            // leaves 10 to mention. A name missing from aantalRegels counts as 0, and max keeps
            // that from going negative.
            rij.meer = std::max<qsizetype>(0, verslag.aantalRegels.value(speler.Naam) - rij.kandidaten.size());
        } else {
            const Kandidatenlijst gevonden = kandidaten.value(speler.Naam);
            rij.kandidaten = gevonden.kandidaten;
            voorgekozen = gevonden.voorgekozen;
        }
        rij.nummer = speler.ID.trimmed();
        // A number already in the report wins over the search's suggestion. Without one, the
        // suggestion is taken only if the director has not turned down a line for this name, now
        // (nietKoppelen) or for good (geenRegel); otherwise an earlier refusal would come back as
        // a selected line.
        if (!rij.nummer.isEmpty())
            rij.gekozen = KiesRegelMetNummer(rij, rij.nummer, opdracht.lijst.get());
        else if (!plaatsing.nietKoppelen.contains(speler.Naam) && !verslag.geenRegel.contains(speler.Naam))
            rij.gekozen = voorgekozen;
        opdracht.rijen.append(rij);
    }
    if (opdracht.rijen.isEmpty())
        return {{}, {{QStringLiteral("Alle spelers zijn op hun naam in de ratinglijst gevonden"), {}}}};
    return {std::move(opdracht), {}};
}

QString Aantaltekst(qsizetype gevonden)
{
    if (gevonden == 0)
        return QStringLiteral("geen regel gevonden");
    if (gevonden == 1)
        return QStringLiteral("1 regel");
    // Exactly MaxZoekregels still shows the number itself; one more gives "meer dan".
    if (gevonden > MaxZoekregels)
        return QStringLiteral("meer dan %1 regels").arg(MaxZoekregels);
    return QStringLiteral("%1 regels").arg(gevonden);
}

QString Kandidaattekst(const Kandidaat &kandidaat)
{
    // List values may be padded with spaces, so a rating of four blanks shows as "-" and not as a
    // gap.
    const auto ofStreep = [](const QString &waarde) { return waarde.trimmed().isEmpty() ? u"-"_qs : waarde.trimmed(); };
    // Giving all four values in one arg call fills the places in a single pass, so a "%" in a name
    // is left as it is.
    return QStringLiteral("%1  %2  rating %3  geboren %4")
        .arg(kandidaat.relatienummer, kandidaat.naam, ofStreep(kandidaat.rating), ofStreep(kandidaat.geboortejaar));
}

Zoekrijtekst ZoekrijtekstVan(const Zoekrij &rij)
{
    QString uitleg = Redentekst(rij.reden);
    if (rij.meer > 0)
        uitleg +=
            QStringLiteral("; nog %1 regels met deze naam niet aangeboden: zoek ze op relatienummer").arg(rij.meer);
    QString nietOnthouden;
    // The same check decides in NeemSpelerskeuzesOver whether a choice is remembered, so the
    // dialog and the saving agree. The reason appears twice: inside the brackets of the row, and
    // as a full sentence in the second text, which stays empty for a name that can be remembered.
    if (const Resultaat<void> onthoudbaar = KeurOnthoudnaam(rij.naam); !onthoudbaar) {
        uitleg += QStringLiteral("; niet te onthouden: ") + onthoudbaar.reden();
        nietOnthouden = Zin(onthoudbaar.reden());
    }
    return {rij.naam + QStringLiteral("\n(") + uitleg + u')', nietOnthouden};
}

QString Geenzoekrijentekst()
{
    return QStringLiteral("Alle spelers zijn op hun naam in de ratinglijst gevonden; met \"Alle spelers tonen\" zet u "
                          "er een op een andere regel.");
}

QString Nietkoppelentekst()
{
    return QStringLiteral("(niet koppelen)");
}

Stapuitkomst<Gemaaktrapport> NeemSpelerskeuzesOver(Programmatoestand &toestand, Plaatsing &plaatsing,
                                                   const QList<Spelerskeuze> &keuzes)
{
    Opzoekverslag &verslag = plaatsing.verslag;
    QHash<QString, QString> onthouden; // an empty number: no line, in this report and the later ones
    for (const Spelerskeuze &keuze : keuzes) {
        // A choice without a kandidaat overwrites the player's earlier values with blanks instead
        // of leaving them.
        const Ratinggegevens gegevens = keuze.kandidaat ? RatinggegevensVan(*keuze.kandidaat) : Blanco;
        for (TSpeler &speler : toestand.Rapport.Spelers) {
            if (speler.Naam == keuze.naam)
                ZetRatinggegevens(speler, gegevens);
        }
        // Kept for every choice, remembered or not, so that a next MaakZoekopdracht does not
        // preselect a line that was refused in this report.
        if (keuze.kandidaat)
            plaatsing.nietKoppelen.remove(keuze.naam);
        else
            plaatsing.nietKoppelen.insert(keuze.naam);
        if (!keuze.onthouden || !KeurOnthoudnaam(keuze.naam).gelukt()) // else no "Onthouden" offered
            continue;
        onthouden.insert(keuze.naam, keuze.kandidaat ? keuze.kandidaat->relatienummer : QString());
        // Removing before the append below keeps a name at most once in geenRegel, also when the
        // same choice is made again; with a kandidaat it lifts an earlier "no line".
        verslag.geenRegel.removeAll(keuze.naam);
        if (!keuze.kandidaat) {
            verslag.viaKoppeling.removeAll(keuze.naam);
            verslag.nietGevonden.removeAll(keuze.naam);
            verslag.geenRegel.append(keuze.naam);
        }
    }
    Meldingen meldingen;
    // All links are saved in one go after the loop. If that fails the choices still stand in the
    // report, so the result is a box and not a stop.
    if (!onthouden.isEmpty()) {
        if (const Resultaat<void> bewaard =
                BewaarKoppelingen(KoppelingenPad(toestand.ProgramDir, toestand.Ratingsoort), onthouden);
            !bewaard)
            meldingen.append(
                {QStringLiteral("De gekozen spelers zijn ingevuld, maar niet onthouden"), Zin(bewaard.reden())});
    }
    // Values in braces are worked out from left to right, so the report is made with all choices
    // in place before the double numbers are looked for. A box about failed saving comes first.
    return {VulRapportage(toestand.Rapport), meldingen + Dubbelnummermeldingen(toestand)};
}
