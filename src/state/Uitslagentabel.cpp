// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Uitslagentabel.h"

#include "Bereikfout.h"

// All 50 * 4 * 100 = 20000 cells exist from the start as empty strings, so a checked index always
// has its cell.
Uitslagentabel::Uitslagentabel()
    : m_vakken(MaxNronden * 4 * MaxNuitslagenPerRonde)
{ }

int Uitslagentabel::Plaats(int ronde, int vlak, int spel)
{
    ControleerIndex("Uitslagenlijst (ronde)", ronde, 1, MaxNronden);
    ControleerIndex("Uitslagenlijst (vlak)", vlak, 0, 3);
    ControleerIndex("Uitslagenlijst (spel)", spel, 1, MaxNuitslagenPerRonde);
    // Games lie together per plane, planes per round: round 2, plane 1, game 3 gives (1 * 4 + 1) *
    // 100 + 2 = 502.
    return ((ronde - 1) * 4 + vlak) * MaxNuitslagenPerRonde + (spel - 1);
}

QString &Uitslagentabel::operator()(int ronde, int vlak, int spel)
{
    return m_vakken[Plaats(ronde, vlak, spel)];
}

const QString &Uitslagentabel::operator()(int ronde, int vlak, int spel) const
{
    return m_vakken[Plaats(ronde, vlak, spel)];
}
