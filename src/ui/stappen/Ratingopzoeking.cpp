// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratingopzoeking.h"

#include "ratinglist/Ratinglijst.h"

namespace {

// Looks the players up with a single call on the rating list and copies number, rating and birth
// year into those it places. Names and linked numbers are gathered first; then each player is
// tried by name, and by link when the name gave nothing.
void Vul(TSpeler &speler, const Ratinggegevens &gegevens)
{
    speler.ID = gegevens.ID;
    speler.Rating = gegevens.Rating;
    speler.GebJaar = gegevens.GebJaar;
}

} // namespace

Opzoekverslag ZoekBondsnrsEnratings(Tabel<TSpeler, 1, MaxNspelers> &Spelerslijst, int Nsp, const QString &lijstpad,
                                    const QHash<QString, QString> &koppelingen)
{
    if (Nsp == 0)
        return {};
    QSet<QString> namen;
    QSet<QString> nummers;
    for (int i = 1; i <= Nsp; ++i) {
        const QString &naam = Spelerslijst[i].Naam;
        namen.insert(naam);
        if (const auto koppeling = koppelingen.constFind(naam); koppeling != koppelingen.cend())
            nummers.insert(*koppeling);
    }
    const Opzoeking opzoeking = ZoekSpelersInRatinglijst(lijstpad, namen, nummers);

    Opzoekverslag verslag;
    // A failure does not end the lookup: the loop below still fills whoever is in the results and
    // lists the rest as not found.
    if (opzoeking.fout)
        verslag.lijstreden = opzoeking.fout->reden;
    for (int i = 1; i <= Nsp; ++i) {
        TSpeler &speler = Spelerslijst[i];
        if (const auto treffer = opzoeking.gevonden.constFind(speler.Naam); treffer != opzoeking.gevonden.cend()) {
            Vul(speler, *treffer);
            continue;
        }
        const auto koppeling = koppelingen.constFind(speler.Naam);
        // A name without a link also gets cend(), so the one test below covers both that case and
        // a linked number the list lacks.
        const auto gekoppeld =
            koppeling == koppelingen.cend() ? opzoeking.perNummer.cend() : opzoeking.perNummer.constFind(*koppeling);
        if (gekoppeld != opzoeking.perNummer.cend()) {
            Vul(speler, *gekoppeld);
            ++verslag.viaKoppeling;
            continue;
        }
        verslag.nietGevonden.append(speler.Naam);
    }
    return verslag;
}
