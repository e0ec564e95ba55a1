// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fideregels.h"

namespace {

// Puts waarde at column kolom (counted from 1), left-aligned, in a line of blanks.
void Zet(QByteArray &regel, int kolom, const QByteArray &waarde)
{
    regel.replace(kolom - 1, waarde.size(), waarde);
}

} // namespace

QByteArray Fidekop()
{
    return "ID Number      Name                                                         Fed Sex Tit  WTit OTit        "
           "   FOA SRtng SGm SK RRtng RGm Rk BRtng BGm BK B-day Flag";
}

QByteArray Fideregel(const Fidetestspeler &speler)
{
    QByteArray regel(161, ' ');
    Zet(regel, 1, speler.nummer);
    Zet(regel, 16, speler.naam);
    Zet(regel, 77, speler.federatie);
    Zet(regel, 81, speler.sekse);
    Zet(regel, 85, speler.titel);
    Zet(regel, 90, speler.vrouwentitel);
    const int rating[3] = {114, 127, 140};
    const int partijen[3] = {120, 133, 146};
    for (int soort = 0; soort < 3; ++soort) {
        Zet(regel, rating[soort], speler.rating[soort]);
        Zet(regel, partijen[soort], speler.partijen[soort]);
        if (!speler.rating[soort].isEmpty())
            Zet(regel, rating[soort] + 10, "20"); // the K-factor, which no list of ours keeps
    }
    Zet(regel, 153, speler.geboortejaar);
    Zet(regel, 159, speler.vlag);
    return regel;
}
