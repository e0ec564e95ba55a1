// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportregels.h"

#include "text/Tekst.h"

namespace {

constexpr int Naamkolomeinde = 48; // the name is filled with blanks up to this column

QString Spelerregel(const TToernooi &t, const TSpeler &s, int nr)
{
    QString regel = QStringLiteral("001") + IntToStrN(nr, 5) + QString(6, u' ') + s.Naam;
    regel = regel.leftJustified(Naamkolomeinde, u' ');
    // Points are not computed: the points column always reads " 0.0", which
    // directors and the tools that take these reports in already know.
    regel += s.Rating + u' ' + t.Federatie + u' ' + s.ID + QString(5, u' ') + s.GebJaar + QString(7, u' ')
        + QStringLiteral(" 0.0") + QString(7, u' ');
    for (int r = t.Rmin; r <= t.Rmax; ++r)
        regel += s.Scores[r];
    return regel;
}

} // namespace

QStringList VulRapportage(const Rapportinhoud &rapport)
{
    const TToernooi &t = rapport.Toernooi;
    QStringList regels{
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
    for (int nr = 1; nr <= rapport.Spelers.size(); ++nr)
        regels.append(Spelerregel(t, rapport.Spelers[nr - 1], nr));
    return regels;
}

QString Rapporttekst(const QStringList &regels)
{
    QString tekst;
    for (const QString &regel : regels)
        tekst += regel + u'\n';
    return tekst;
}
