// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportregels.h"

#include "Fiderapportregels.h"
#include "Spelerkolommen.h"
#include "text/Tekst.h"

namespace {

// One player line together with what it lost, so that the caller can report the losses under the
// player's number and name.
struct Opgemaakt
{
    QString regel;
    QStringList weg; // what was cut or left out to keep the columns
};

Opgemaakt MaakSpelerregel(const TToernooi &t, const TSpeler &s, int nr)
{
    Opgemaakt uit;
    QString regel = QStringLiteral("001") + IntToStrN(nr, 5) + QString(6, u' ') + Naaminhoud(s.Naam, uit.weg);
    // Pads but does not cut: the rating starts in its column only if the part up to the name is no
    // longer than Naamkolomeinde.
    regel = regel.leftJustified(Naamkolomeinde, u' ');
    // Points are not computed: the points column always reads " 0.0", which
    // directors and the tools that take these reports in already know.
    regel += Veldinhoud(Ratingveld(), s.Rating, uit.weg) + u' ' + t.Federatie + u' '
        + Veldinhoud(Relatienummerveld(), s.ID, uit.weg) + u' ' + Veldinhoud(Geboortejaarveld(), s.GebJaar, uit.weg)
        + QString(7, u' ') + QStringLiteral(" 0.0") + QString(7, u' ');
    // The entries are joined without a separator, so each must bring its own full width, blanks
    // included; a short one would shift all later rounds to the left.
    for (int r = t.Rmin; r <= t.Rmax; ++r)
        regel += s.Scores[r];
    uit.regel = std::move(regel);
    return uit;
}

} // namespace

Gemaaktrapport VulRapportage(const Rapportinhoud &rapport)
{
    Gemaaktrapport gemaakt;
    // FIDE's writer delivers the lines and losses itself; only the joined text is added below, for
    // both forms.
    if (rapport.Vorm == Rapportvorm::Fide) {
        gemaakt = VulFiderapportage(rapport);
    } else {
        const TToernooi &t = rapport.Toernooi;
        // The "062" count and the player lines come from the same list, so they agree as the
        // report check demands. Codes without a value are written all the same.
        gemaakt.regels = {
            QStringLiteral("012 ") + t.Naam,
            QStringLiteral("022 ") + t.Plaats,
            QStringLiteral("032 ") + t.Federatie,
            QStringLiteral("042 ") + t.Begindatum,
            QStringLiteral("052 ") + t.Einddatum,
            QStringLiteral("062 ") + QString::number(rapport.Spelers.size()),
            QStringLiteral("072 "),
            QStringLiteral("082 "),
            QStringLiteral("092 ") + t.Indeling,
            QStringLiteral("102 ") + t.Arbiter,
            QStringLiteral("112 "),
            QStringLiteral("122 ") + t.Speeltempo,
            rapport.Regel132,
        };
        // Player numbers count from 1 and the list from 0: number 1 is Spelers[0].
        for (int nr = 1; nr <= rapport.Spelers.size(); ++nr) {
            const TSpeler &speler = rapport.Spelers[nr - 1];
            Opgemaakt opgemaakt = MaakSpelerregel(t, speler, nr);
            gemaakt.regels.append(std::move(opgemaakt.regel));
            if (!opgemaakt.weg.isEmpty())
                gemaakt.verliezen.append({nr, speler.Naam, std::move(opgemaakt.weg)});
        }
    }
    // Made last, from the finished lines, so that text and lines cannot differ.
    gemaakt.tekst = Rapporttekst(gemaakt.regels);
    return gemaakt;
}

QString Rapporttekst(const QStringList &regels)
{
    QString tekst;
    // The last line gets its line end too: "a" and "b" become "a\nb\n", and no lines give an empty
    // text. The CR is added only when the file's bytes are made.
    for (const QString &regel : regels)
        tekst += regel + u'\n';
    return tekst;
}

QDebug operator<<(QDebug debug, const Kolomverlies &verlies)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Kolomverlies(" << verlies.nummer << ", " << verlies.naam << ", " << verlies.wat << ')';
    return debug;
}
