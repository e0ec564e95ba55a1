// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Grenzen.h"

#include <QString>
#include <vector>

// The planes of the results table: per game the round's date, white, black, result.
enum Vlak { VlakDatum = 0, VlakWit = 1, VlakZwart = 2, VlakUitslag = 3 };

// The games read from the results pages, indexed by round 1..50, plane 0..3 and
// game 1..100. Every index is checked before anything is read or stored.
class Uitslagentabel
{
public:
    Uitslagentabel();

    QString &operator()(int ronde, int vlak, int spel);
    const QString &operator()(int ronde, int vlak, int spel) const;

private:
    static int Plaats(int ronde, int vlak, int spel);

    std::vector<QString> m_vakken;
};
