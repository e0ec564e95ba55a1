// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportsamenstelling.h"

#include "report/Spelerslijst.h"

// Puts the report's contents together from rounds already read: first the player table, then one
// lookup that fills in numbers and ratings. A failing table ends the work before anything is
// looked up.
Resultaat<Samenstelling> StelRapportSamen(const TToernooi &toernooi, const Rondepartijen &rondes,
                                          const QHash<QString, QString> &koppelingen, const Lijstopzoeker &zoek)
{
    Resultaat<Kruistabel> tabel = VulSpelerslijst(rondes, toernooi.Rmin, toernooi.Rmax);
    if (!tabel)
        return tabel.fout();
    Samenstelling samenstelling;
    Rapportinhoud &rapport = samenstelling.rapport;
    rapport.Toernooi = toernooi;
    // Counted here because the move two lines below takes the players out of tabel.
    rapport.Toernooi.Nspelers = int(tabel->spelers.size());
    rapport.Regel132 = std::move(tabel->regel132);
    rapport.Spelers = std::move(tabel->spelers);
    // Without players zoek is not called, and verslag keeps its default.
    if (!rapport.Spelers.isEmpty()) {
        const Opzoekvraag vraag = VraagVoor(rapport.Spelers, koppelingen);
        samenstelling.verslag = ZoekBondsnrsEnratings(rapport.Spelers, zoek(vraag.namen, vraag.nummers), koppelingen);
    }
    return samenstelling;
}
