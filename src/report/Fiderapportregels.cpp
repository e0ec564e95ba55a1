// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fiderapportregels.h"

#include "Puntentelling.h"
#include "Spelerkolommen.h"
#include "text/Fideschrijfwijze.h"
#include "text/Tekst.h"

#include <algorithm>

namespace {

// Builds the lines of a FIDE tournament report from a Rapportinhoud: fourteen header lines in a
// fixed order, then one "001" line per player. The half points of all players are worked out
// before any player line is made, because a rank depends on everyone's score. While a line is put
// together, whatever does not fit is noted in its weg, and VulFiderapportage passes those notes on
// as verliezen under the player's number and name.
struct Opgemaakt
{
    QString regel;
    QStringList weg; // what was cut or left out to keep the columns
};

// The tournament's federation in its three columns, as "032" gives it too.
QString Toernooifederatie(const TToernooi &t)
{
    // Pads and cuts, so the result is three characters wide: a two-letter text gets one blank, a
    // longer one keeps its first three.
    return FideSchrijfwijze(t.Federatie).leftJustified(3, u' ', true);
}

// The player's own federation; the tournament's for a player the list gave none.
QString Federatie(const TToernooi &t, const TSpeler &s, QStringList &weg)
{
    const QString eigen = s.Federatie.trimmed();
    if (eigen.isEmpty())
        return Toernooifederatie(t);
    // Anything but three characters without a blank that FideSchrijfwijze leaves unchanged is
    // replaced, and noted; an empty federation is replaced without a note.
    if (eigen.size() == 3 && !eigen.contains(u' ') && FideSchrijfwijze(eigen) == eigen)
        return eigen;
    weg.append(QStringLiteral("de federatie %1 is vervangen door die van het toernooi").arg(Ingekort(eigen, 20)));
    return Toernooifederatie(t);
}

Opgemaakt MaakSpelerregel(const Rapportinhoud &rapport, int nr, int halvepunten, int plaats)
{
    const TToernooi &t = rapport.Toernooi;
    const TSpeler &s = rapport.Spelers[nr - 1];
    Opgemaakt uit;
    QString regel = QStringLiteral("001") + IntToStrN(nr, 5) + u' ' + Veldinhoud(Geslachtveld(), s.Geslacht, uit.weg)
        + Veldinhoud(Titelveld(), s.Titel, uit.weg) + u' ' + Naaminhoud(FideSchrijfwijze(s.Naam), uit.weg);
    // Only pads: a name that runs past Naamkolomeinde is not cut here and moves the fields after
    // it to the right.
    regel = regel.leftJustified(Naamkolomeinde, u' ');
    regel += Veldinhoud(Ratingveld(), s.Rating, uit.weg) + u' ' + Federatie(t, s, uit.weg) + u' '
        + Veldinhoud(Fidenummerveld(), s.ID, uit.weg) + u' ' + Veldinhoud(Geboortejaarveld(), s.GebJaar, uit.weg)
        + QString(Puntenkolom - Geboortejaarveld().tot - 1, u' ') + Puntentekst(halvepunten) + u' '
        + IntToStrN(plaats, 4) + QString(Partijkolom - Plaatsveld().tot - 1, u' ');
    // Scores is indexed by the round number itself and nothing is put between entries, so each
    // must bring its own full width.
    for (int r = t.Rmin; r <= t.Rmax; ++r)
        regel += s.Scores[r];
    uit.regel = std::move(regel);
    return uit;
}

QList<Opgemaakt> Spelerregels(const Rapportinhoud &rapport)
{
    QList<int> punten;
    for (const TSpeler &speler : rapport.Spelers)
        punten.append(Halvepunten(speler, rapport.Toernooi.Rmin, rapport.Toernooi.Rmax));
    const QList<int> plaatsen = Plaatsen(punten);
    QList<Opgemaakt> regels;
    for (int nr = 1; nr <= rapport.Spelers.size(); ++nr)
        regels.append(MaakSpelerregel(rapport, nr, punten[nr - 1], plaatsen[nr - 1]));
    return regels;
}

} // namespace

Gemaaktrapport VulFiderapportage(const Rapportinhoud &rapport)
{
    const TToernooi &t = rapport.Toernooi;
    // Counts by the text Veldtekst gives for the rating column, so a rating it returns nothing
    // for, or only blanks, is left out of "072".
    const auto beoordeeld = std::count_if(rapport.Spelers.cbegin(), rapport.Spelers.cend(), [](const TSpeler &s) {
        const std::optional<QString> rating = Veldtekst(Ratingveld(), s.Rating);
        return rating && !rating->trimmed().isEmpty();
    });
    Gemaaktrapport gemaakt;
    // For "142" both ends count: rounds 3 to 7 give 7 - 3 + 1 = 5, and a reversed range gives 0.
    gemaakt.regels = {
        QStringLiteral("012 ") + FideSchrijfwijze(t.Naam),
        QStringLiteral("022 ") + FideSchrijfwijze(t.Plaats),
        QStringLiteral("032 ") + Toernooifederatie(t),
        QStringLiteral("042 ") + FideSchrijfwijze(t.Begindatum),
        QStringLiteral("052 ") + FideSchrijfwijze(t.Einddatum),
        QStringLiteral("062 ") + QString::number(rapport.Spelers.size()),
        QStringLiteral("072 ") + QString::number(beoordeeld),
        QStringLiteral("082 "),
        QStringLiteral("092 ") + FideSchrijfwijze(t.Indeling),
        QStringLiteral("102 ") + FideSchrijfwijze(t.Arbiter),
        QStringLiteral("112 "),
        QStringLiteral("122 ") + FideSchrijfwijze(t.Speeltempo),
        rapport.Regel132,
        QStringLiteral("142 ") + QString::number(std::max(0, t.Rmax - t.Rmin + 1)),
    };
    QList<Opgemaakt> spelerregels = Spelerregels(rapport);
    for (int nr = 1; nr <= spelerregels.size(); ++nr) {
        Opgemaakt &regel = spelerregels[nr - 1];
        // Only the text is moved out; weg stays whole for the test that follows.
        gemaakt.regels.append(std::move(regel.regel));
        if (!regel.weg.isEmpty())
            gemaakt.verliezen.append({nr, rapport.Spelers[nr - 1].Naam, std::move(regel.weg)});
    }
    return gemaakt;
}
