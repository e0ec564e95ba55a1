// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportsamenstelling.h"

#include "report/Spelerslijst.h"

// Collects the players of the chosen rounds first and stops with that step's error, before any
// lookup. The players then get the tournament's details and are matched with the rating list,
// provided there are any.
Resultaat<Samenstelling> StelRapportSamen(const TToernooi &toernooi, const Rondepartijen &rondes,
                                          const Koppelingslezer &koppelingen, const Lijstopzoeker &zoek,
                                          Rapportvorm vorm)
{
    Resultaat<Rapportinhoud> gevuld = VulSpelerslijst(rondes, toernooi.Rmin, toernooi.Rmax, vorm);
    if (!gevuld)
        return gevuld.fout();
    Samenstelling samenstelling{std::move(*gevuld), {}};
    Rapportinhoud &rapport = samenstelling.rapport;
    // The assignment below replaces the whole Toernooi, so the player count that came with the
    // filled list is kept aside and put back after it.
    const int nspelers = rapport.Toernooi.Nspelers;
    rapport.Toernooi = toernooi;
    rapport.Toernooi.Nspelers = nspelers;
    if (!rapport.Spelers.isEmpty()) {
        QSet<QString> namen;
        for (const TSpeler &speler : std::as_const(rapport.Spelers))
            namen.insert(speler.Naam);
        const QHash<QString, QString> nummers = koppelingen(namen);
        // The same links shape the question and the matching of its answer.
        const Opzoekvraag vraag = VraagVoor(rapport.Spelers, nummers);
        samenstelling.verslag = ZoekBondsnrsEnratings(rapport.Spelers, zoek(vraag.namen, vraag.nummers), nummers);
    }
    return samenstelling;
}
