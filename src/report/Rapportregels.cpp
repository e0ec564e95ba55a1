// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportregels.h"

#include "text/Tekst.h"

namespace {

constexpr int Naamkolomeinde = 48; // the name is filled with blanks up to this column
constexpr int Ratingbreedte = 4;
constexpr int Nummerbreedte = 7; // the usual federation number
constexpr int Nummerveldbreedte = 11; // columns 58 to 68, the number field's full width
constexpr int Jaarbreedte = 4;
constexpr qsizetype MaxGetoond = 20; // of a value left out, in the box that names it: a damaged list line may hold much

// A value in a field of its own width, right-aligned as the numbers are;
// blanks when it is empty or does not fit, the latter noted in weg.
QString Rechts(const QString &waarde, int breedte, const QString &veld, QStringList &weg)
{
    const QString kern = waarde.trimmed();
    if (kern.size() > breedte) {
        weg.append(QStringLiteral("%1 %2 is weggelaten").arg(veld, Ingekort(kern, MaxGetoond)));
        return QString(breedte, u' ');
    }
    return kern.rightJustified(breedte, u' ');
}

// The federation number keeps its usual seven columns; a longer one takes
// the rest of the number field up to column 68 rather than move the birth year.
QString Nummerveld(const QString &id, QStringList &weg)
{
    const QString kern = id.trimmed();
    if (kern.size() <= Nummerbreedte)
        return kern.rightJustified(Nummerbreedte, u' ') + QString(Nummerveldbreedte - Nummerbreedte, u' ');
    if (kern.size() <= Nummerveldbreedte)
        return kern.leftJustified(Nummerveldbreedte, u' ');
    weg.append(QStringLiteral("het relatienummer %1 is weggelaten").arg(Ingekort(kern, MaxGetoond)));
    return QString(Nummerveldbreedte, u' ');
}

struct Opgemaakt
{
    QString regel;
    QStringList weg; // what was cut or left out to keep the columns
};

Opgemaakt Spelerregel(const TToernooi &t, const TSpeler &s, int nr)
{
    Opgemaakt uit;
    QString naam = s.Naam;
    if (naam.size() > MaxNaambreedte) {
        uit.weg.append(QStringLiteral("de naam is ingekort tot %1 tekens").arg(MaxNaambreedte));
        naam.truncate(MaxNaambreedte);
    }
    QString regel = QStringLiteral("001") + IntToStrN(nr, 5) + QString(6, u' ') + naam;
    regel = regel.leftJustified(Naamkolomeinde, u' ');
    // Points are not computed: the points column always reads " 0.0", which
    // directors and the tools that take these reports in already know.
    regel += Rechts(s.Rating, Ratingbreedte, QStringLiteral("de rating"), uit.weg) + u' ' + t.Federatie + u' '
        + Nummerveld(s.ID, uit.weg) + u' ' + Rechts(s.GebJaar, Jaarbreedte, QStringLiteral("het geboortejaar"), uit.weg)
        + QString(7, u' ') + QStringLiteral(" 0.0") + QString(7, u' ');
    for (int r = t.Rmin; r <= t.Rmax; ++r)
        regel += s.Scores[r];
    uit.regel = std::move(regel);
    return uit;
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
        regels.append(Spelerregel(t, rapport.Spelers[nr - 1], nr).regel);
    return regels;
}

QList<Kolomverlies> Kolomverliezen(const Rapportinhoud &rapport)
{
    QList<Kolomverlies> verliezen;
    for (int nr = 1; nr <= rapport.Spelers.size(); ++nr) {
        const TSpeler &speler = rapport.Spelers[nr - 1];
        Opgemaakt opgemaakt = Spelerregel(rapport.Toernooi, speler, nr);
        if (!opgemaakt.weg.isEmpty())
            verliezen.append({nr, speler.Naam, std::move(opgemaakt.weg)});
    }
    return verliezen;
}

QString Rapporttekst(const QStringList &regels)
{
    QString tekst;
    for (const QString &regel : regels)
        tekst += regel + u'\n';
    return tekst;
}
