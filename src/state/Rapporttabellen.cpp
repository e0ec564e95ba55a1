// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapporttabellen.h"

#include "Programmatoestand.h"

void BewaarRapportInTabellen(Programmatoestand &toestand)
{
    const Rapportinhoud &rapport = toestand.Rapport;
    // Player numbers start at 1 and the list at 0, so player 1 comes from Spelers[0]; slots past
    // the last player are not cleared.
    for (int nr = 1; nr <= rapport.Spelers.size(); ++nr)
        toestand.Spelerslijst[nr] = rapport.Spelers[nr - 1];
    toestand.Regel132 = rapport.Regel132;
    toestand.Toernooi.Nspelers = rapport.Toernooi.Nspelers;
}
