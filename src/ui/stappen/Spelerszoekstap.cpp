// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerszoekstap.h"

#include "Rapportagestap.h"
#include "Werkmappen.h"
#include "ratinglist/Koppelingen.h"
#include "ratinglist/Ratinglijst.h"
#include "state/Programmatoestand.h"

#include <algorithm>

namespace {

// Prepares the search for players whose list line is open to choice, and carries the chosen lines
// back into the report. MaakZoekopdracht makes a row for each player who was not found, was placed
// by a link or shares a name; NeemSpelerskeuzesOver fills the players, updates the report and the
// saved links, and warns when players share a number. Both use the Plaatsing: its nietKoppelen
// holds the names left without a line, so that a later search preselects none for them.
QSet<QString> Verzameling(const QStringList &namen)
{
    return {namen.cbegin(), namen.cend()};
}

// Federation number -> the names of the report's players who have it.
QHash<QString, QStringList> SpelersPerNummer(const Programmatoestand &toestand, const QSet<QString> &behalve = {})
{
    QHash<QString, QStringList> perNummer;
    for (const TSpeler &speler : toestand.Rapport.Spelers) {
        // A blank ID consists of spaces, so it is trimmed before the test; otherwise all players
        // without a number would seem to share one.
        const QString nummer = speler.ID.trimmed();
        if (!nummer.isEmpty() && !behalve.contains(speler.Naam))
            perNummer[nummer].append(speler.Naam);
    }
    return perNummer;
}

// The line of rij that the player's number names; added in front when the
// candidates lack it, as a link to a line of another name does.
int Gekozen(Zoekrij &rij, const QString &nummer, const Lijstzoeker *lijst)
{
    const auto gevonden = std::find_if(rij.kandidaten.cbegin(), rij.kandidaten.cend(),
                                       [&nummer](const Kandidaat &k) { return k.relatienummer == nummer; });
    if (gevonden != rij.kandidaten.cend())
        return int(gevonden - rij.kandidaten.cbegin());
    if (const std::optional<Kandidaat> regel = lijst ? lijst->metNummer(nummer) : std::nullopt) {
        // Moves the other candidates down one place, so an index worked out earlier no longer
        // fits; the caller uses only the one returned here.
        rij.kandidaten.prepend(*regel);
        return 0;
    }
    return -1;
}

void Vul(TSpeler &speler, const std::optional<Kandidaat> &regel)
{
    // No line means the player is cleared: the fields become spaces of fixed width, 7 for ID and 4
    // each for Rating and GebJaar, not empty strings.
    const Ratinggegevens gegevens =
        regel ? RatinggegevensVan(*regel) : Ratinggegevens{QString(7, u' '), QString(4, u' '), QString(4, u' ')};
    speler.ID = gegevens.ID;
    speler.Rating = gegevens.Rating;
    speler.GebJaar = gegevens.GebJaar;
}

} // namespace

Resultaat<Zoekopdracht> MaakZoekopdracht(const Programmatoestand &toestand, const Plaatsing &plaatsing)
{
    const Opzoekverslag &verslag = plaatsing.verslag;
    const QSet<QString> nietGevonden = Verzameling(verslag.nietGevonden);
    const QSet<QString> meervoudig = Verzameling(verslag.meervoudig);
    const QSet<QString> gekoppeld = Verzameling(verslag.viaKoppeling);

    QStringList teZoeken; // a shared name's rows are its own lines, the others' come from the search
    for (const TSpeler &speler : toestand.Rapport.Spelers) {
        const QString &naam = speler.Naam;
        if ((nietGevonden.contains(naam) || gekoppeld.contains(naam)) && !meervoudig.contains(naam))
            teZoeken.append(naam);
    }
    const QString pad = RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort);
    QHash<QString, Kandidatenlijst> kandidaten;
    if (!teZoeken.isEmpty()) {
        Resultaat<QHash<QString, Kandidatenlijst>> gezocht = ZoekKandidaten(pad, teZoeken);
        // A failed candidate search ends the whole request, while a failure to load the
        // Lijstzoeker below merely leaves opdracht.lijst null, which Gekozen accepts.
        if (!gezocht)
            return gezocht.fout();
        kandidaten = std::move(*gezocht);
    }

    Zoekopdracht opdracht;
    if (Resultaat<Lijstzoeker> lijst = Lijstzoeker::lees(pad))
        opdracht.lijst = std::make_shared<const Lijstzoeker>(std::move(*lijst));
    QSet<QString> metRij;
    for (const TSpeler &speler : toestand.Rapport.Spelers) {
        Zoekrij rij;
        rij.naam = speler.Naam;
        // The link is tested first: a player who is both linked and shares a name gets Gekoppeld
        // as the reason, though the candidates still come from the shared name's lines.
        if (gekoppeld.contains(speler.Naam))
            rij.reden = Zoekreden::Gekoppeld;
        else if (meervoudig.contains(speler.Naam))
            rij.reden = Zoekreden::Meervoudig;
        else if (!nietGevonden.contains(speler.Naam))
            continue;
        metRij.insert(speler.Naam);

        int voorgekozen = -1;
        if (meervoudig.contains(speler.Naam)) {
            rij.kandidaten = verslag.regels.value(speler.Naam);
        } else {
            const Kandidatenlijst gevonden = kandidaten.value(speler.Naam);
            rij.kandidaten = gevonden.kandidaten;
            voorgekozen = gevonden.voorgekozen;
        }
        rij.nummer = speler.ID.trimmed();
        // A number the player already has decides the chosen line. The search's own suggestion
        // counts only for a player without one who is not in nietKoppelen, and for a shared name
        // it stays -1.
        if (!rij.nummer.isEmpty())
            rij.gekozen = Gekozen(rij, rij.nummer, opdracht.lijst.get());
        else if (!plaatsing.nietKoppelen.contains(speler.Naam))
            rij.gekozen = voorgekozen;
        opdracht.rijen.append(rij);
    }
    // Players with a row are left out, so andereNummers holds just the numbers that this search
    // cannot change.
    opdracht.andereNummers = SpelersPerNummer(toestand, metRij);
    return opdracht;
}

Meldingen NeemSpelerskeuzesOver(Programmatoestand &toestand, Plaatsing &plaatsing, const QList<Spelerskeuze> &keuzes)
{
    const QString pad = KoppelingenPad(toestand.ProgramDir);
    QSet<QString> zonderRegel;
    for (const Spelerskeuze &keuze : keuzes) {
        if (!keuze.kandidaat)
            zonderRegel.insert(keuze.naam);
    }
    // Only a link that stands in the file is forgotten; a file that cannot be read is left to the save.
    const Resultaat<Koppelingen> bestaand =
        zonderRegel.isEmpty() ? Resultaat<Koppelingen>(Koppelingen{}) : LeesKoppelingen(pad, zonderRegel);

    QHash<QString, QString> onthouden;
    QStringList weg;
    for (const Spelerskeuze &keuze : keuzes) {
        // The loop runs on after a match: two players with the same name in the report both get
        // the chosen line.
        for (TSpeler &speler : toestand.Rapport.Spelers) {
            if (speler.Naam == keuze.naam)
                Vul(speler, keuze.kandidaat);
        }
        // Done before the continue below, so nietKoppelen follows the choice even when it is not
        // to be remembered.
        if (keuze.kandidaat)
            plaatsing.nietKoppelen.remove(keuze.naam);
        else
            plaatsing.nietKoppelen.insert(keuze.naam);
        if (!keuze.onthouden || Onthoudbezwaar(keuze.naam))
            continue; // the dialog offers no "Onthouden" for such a name
        if (keuze.kandidaat)
            onthouden.insert(keuze.naam, keuze.kandidaat->relatienummer);
        else if (bestaand && bestaand->nummers.contains(keuze.naam))
            weg.append(keuze.naam);
    }
    // Comes before the links are saved: when saving fails, the choices are already in the report,
    // as the message says.
    BewaarRapportInTabellen(toestand);
    Meldingen meldingen;
    if (!onthouden.isEmpty() || !weg.isEmpty()) {
        if (const Resultaat<void> bewaard = BewaarKoppelingen(pad, onthouden, weg); !bewaard)
            meldingen.append(
                {QStringLiteral("De gekozen spelers zijn ingevuld, maar niet onthouden"), Zin(bewaard.reden())});
    }
    return meldingen + Dubbelnummermeldingen(toestand);
}

QList<Dubbelnummer> DubbeleNummers(const QHash<QString, QStringList> &spelersPerNummer)
{
    QList<Dubbelnummer> dubbel;
    for (auto [nummer, namen] : spelersPerNummer.asKeyValueRange()) {
        if (namen.size() > 1)
            dubbel.append({nummer, namen});
    }
    // QHash has no fixed order, so sorting keeps the message the same from one time to the next.
    // The numbers compare as text: "10" comes before "9".
    std::sort(dubbel.begin(), dubbel.end(),
              [](const Dubbelnummer &a, const Dubbelnummer &b) { return a.nummer < b.nummer; });
    return dubbel;
}

QString Dubbelnummertekst(const QList<Dubbelnummer> &dubbel)
{
    QStringList regels;
    for (const Dubbelnummer &d : dubbel) {
        QStringList namen = d.namen;
        // Needs at least one name; DubbeleNummers passes on only numbers with two or more. Number
        // 123 with A, B and C becomes "123: A, B en C".
        const QString laatste = namen.takeLast();
        regels.append(QStringLiteral("%1: %2 en %3").arg(d.nummer, namen.join(QStringLiteral(", ")), laatste));
    }
    return regels.join(u'\n');
}

Meldingen Dubbelnummermeldingen(const Programmatoestand &toestand)
{
    const QList<Dubbelnummer> dubbel = DubbeleNummers(SpelersPerNummer(toestand));
    if (dubbel.isEmpty())
        return {};
    return {{QStringLiteral("Hetzelfde relatienummer staat bij meer dan één speler"),
             Dubbelnummertekst(dubbel)
                 + QStringLiteral("\nEen speler heeft één relatienummer; kies met \"Spelers zoeken…\" de juiste "
                                  "regel van de ratinglijst."),
             false, Melding::Vervolg::SpelersZoeken}};
}
