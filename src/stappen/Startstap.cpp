// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startstap.h"

#include "ratinglist/Instellingenbestand.h"
#include "state/Programmatoestand.h"
#include "werkmap/Herstelmeldingen.h"
#include "werkmap/Werkmappen.h"
#include "werkmap/Werkplaats.h"

// Picks the working folder and takes its lock, then, in a separate call, puts the state in its
// starting position. OpenWerkplaats touches no Programmatoestand; the lock travels in the returned
// Opstart, which owns it from then on.
Stapuitkomst<Opstart> OpenWerkplaats(const QString &programmamap, const QString &startmap, const QString &documenten)
{
    const Werkplaats plaats = KiesWerkplaats(programmamap, startmap, documenten, StandaardInstellingenbestand());
    Stapuitkomst<std::unique_ptr<Werkmapslot>> slot = OpenWerkmap(plaats.map);
    Opstart opstart{plaats.map, plaats.instellingenbestand, std::move(slot.waarde).value_or(nullptr), 0};
    // Without the lock only the messages about the lock are returned; those about the choice of
    // folder are dropped, since the start ends here.
    if (!opstart.slot) {
        opstart.houder = HouderVanWerkmap(plaats.map);
        return {std::move(opstart), slot.meldingen};
    }
    return {std::move(opstart), plaats.meldingen + slot.meldingen};
}

Meldingen StartGemeld(const QString &map)
{
    VergeetHerstelmeldingen(map);
    return {};
}

Meldingen Start(Programmatoestand &toestand, const QString &programDir)
{
    toestand.ProgramDir = programDir;
    toestand.Paginamap = programDir;
    if (const Resultaat<void> mappen = MaakWerkmappen(programDir); !mappen)
        return {{Zin(mappen.reden()), {}, true}};
    // Reached only with the folders in place: after a failure these three keep their old values.
    toestand.WebsiteDir.clear();
    toestand.ZIPnaam.clear();
    toestand.VoorbereidingenOK = false;
    return {};
}
