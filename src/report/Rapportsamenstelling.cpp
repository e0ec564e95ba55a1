// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportsamenstelling.h"

#include "report/Spelerslijst.h"

Resultaat<Samenstelling> StelRapportSamen(const TToernooi &toernooi, const Rondepartijen &rondes,
                                          const Koppelingslezer &koppelingen, const Lijstopzoeker &zoek,
                                          Rapportvorm vorm)
{
    Resultaat<Kruistabel> tabel = VulSpelerslijst(rondes, toernooi.Rmin, toernooi.Rmax, vorm);
    if (!tabel)
        return tabel.fout();
    Samenstelling samenstelling;
    Rapportinhoud &rapport = samenstelling.rapport;
    rapport.Toernooi = toernooi;
    rapport.Vorm = vorm;
    rapport.Toernooi.Nspelers = int(tabel->spelers.size());
    rapport.Regel132 = std::move(tabel->regel132);
    rapport.Spelers = std::move(tabel->spelers);
    if (!rapport.Spelers.isEmpty()) {
        QSet<QString> namen;
        for (const TSpeler &speler : std::as_const(rapport.Spelers))
            namen.insert(speler.Naam);
        const QHash<QString, QString> nummers = koppelingen(namen);
        const Opzoekvraag vraag = VraagVoor(rapport.Spelers, nummers);
        samenstelling.verslag = ZoekBondsnrsEnratings(rapport.Spelers, zoek(vraag.namen, vraag.nummers), nummers);
    }
    return samenstelling;
}
