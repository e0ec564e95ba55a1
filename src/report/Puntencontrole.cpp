// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Puntencontrole.h"

#include "Kolommen.h"
#include "Puntentelling.h"

#include <algorithm>

namespace {

// Points and rank stand where they belong: no fault in the line, or only one
// in its entries, which come after them.
bool PuntenOpHunPlaats(const Spelerregel &speler)
{
    // The rank is four columns wide, so Plaatskolom + 3 is its last column; a fault that starts
    // further on leaves points and rank usable.
    return speler.nummer > 0 && (!speler.indelingsfout || speler.indelingsfout->kolom > Plaatskolom + 3);
}

// The entries can be counted too.
bool Leesbaar(const Spelerregel &speler)
{
    // Stricter than the test above, because a single unreadable entry makes the sum unreliable.
    // Such a line can still take part in the ranking by the points it states.
    return PuntenOpHunPlaats(speler) && !speler.indelingsfout
        && std::none_of(speler.partijen.cbegin(), speler.partijen.cend(),
                        [](const Partijvak &vak) { return vak.stand == Partijvak::Stand::Onleesbaar; });
}

// The sum is in half points: the signs 1, = and U give 2 + 1 + 2 = 5, which is 2.5 points. A bye
// counts through its sign like a game does.
int Berekend(const Spelerregel &speler)
{
    int punten = 0;
    for (const Partijvak &vak : speler.partijen) {
        if (vak.stand != Partijvak::Stand::Leeg)
            punten += Halvepunten(vak.uitslag);
    }
    return punten;
}

QString Wie(const Spelerregel &speler)
{
    return speler.naam.isEmpty() ? QStringLiteral("speler %1").arg(speler.nummer)
                                 : QStringLiteral("speler %1 (%2)").arg(QString::number(speler.nummer), speler.naam);
}

} // namespace

QList<Rapportfout> ControleerPunten(const QList<Spelerregel> &spelers)
{
    QList<Rapportfout> fouten;
    QList<int> genoemd; // the stated points of the lines read
    for (const Spelerregel &speler : spelers) {
        if (PuntenOpHunPlaats(speler) && speler.halvePunten)
            genoemd.append(*speler.halvePunten);
        if (!Leesbaar(speler))
            continue;
        const int punten = Berekend(speler);
        // A line that states no points compares unequal to any sum, 0 included, and so gets this
        // fault too. The sentence gives the sum trimmed, but quotes it with its leading blank, as
        // the field must hold it.
        if (speler.halvePunten != punten)
            fouten.append({speler.regel, Puntenkolom, Puntenbreedte,
                           QStringLiteral("Regel %1: %2 heeft volgens zijn partijen %3 punten; in %4 hoort \"%5\" "
                                          "te staan.")
                               .arg(speler.regel)
                               .arg(Wie(speler), Puntentekst(punten).trimmed(),
                                    Kolombereik(Puntenkolom, Puntenkolom + Puntenbreedte - 1), Puntentekst(punten))});
    }
    // A second pass, since a rank can only be judged once genoemd holds the points of all usable
    // lines.
    for (const Spelerregel &speler : spelers) {
        if (!PuntenOpHunPlaats(speler) || !speler.halvePunten)
            continue;
        const int punten = *speler.halvePunten;
        // With 6, 5, 5 and 4 half points stated, a player with 5 has one above him, so his best
        // rank is 2. Three players have 5 or more, so his worst is 3. Both a shared 2, 2 and a
        // tie-broken 2, 3 pass.
        const int hoogste =
            int(std::count_if(genoemd.cbegin(), genoemd.cend(), [punten](int p) { return p > punten; })) + 1;
        const int laagste =
            int(std::count_if(genoemd.cbegin(), genoemd.cend(), [punten](int p) { return p >= punten; }));
        if (speler.plaats >= hoogste && speler.plaats <= laagste)
            continue;
        const QString plaats = hoogste == laagste ? QStringLiteral("plaats %1").arg(hoogste)
                                                  : QStringLiteral("plaats %1 tot en met %2").arg(hoogste).arg(laagste);
        fouten.append({speler.regel, Plaatskolom, 4,
                       QStringLiteral("Regel %1: %2 staat op plaats %3, maar met %4 punten hoort hij op %5.")
                           .arg(speler.regel)
                           .arg(Wie(speler), QString::number(speler.plaats), Puntentekst(punten).trimmed(), plaats)});
    }
    return fouten;
}
