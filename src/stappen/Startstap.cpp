// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startstap.h"

#include "state/Programmatoestand.h"
#include "werkmap/Werkmappen.h"

Meldingen Start(Programmatoestand &toestand, const QString &programDir)
{
    toestand.ProgramDir = programDir;
    toestand.Paginamap = programDir;
    if (const Resultaat<void> mappen = MaakWerkmappen(programDir); !mappen)
        return {{Zin(mappen.reden()), {}, true}};
    toestand.WebsiteDir.clear();
    toestand.ZIPnaam.clear();
    toestand.VoorbereidingenOK = false;
    return {};
}
