// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Toernooidatastap.h"

#include "state/Programmatoestand.h"

namespace {

constexpr int Federatierij = 4;

// The field of Toernooi that grid row rij (2..9) fills.
QString &Veld(TToernooi &t, int rij)
{
    switch (rij) {
    case 2: return t.Naam;
    case 3: return t.Plaats;
    case 4: return t.Federatie;
    case 5: return t.Begindatum;
    case 6: return t.Einddatum;
    case 7: return t.Indeling;
    case 8: return t.Arbiter;
    default: return t.Speeltempo;
    }
}

} // namespace

QStringList ToernooidataLabels()
{
    return {QStringLiteral("Toernooinr"),       QStringLiteral("Toernooinaam"), QStringLiteral("Plaats"),
            QStringLiteral("Federatie"),        QStringLiteral("Begindatum"),   QStringLiteral("Einddatum"),
            QStringLiteral("Indelingssysteem"), QStringLiteral("Arbiter"),      QStringLiteral("Speeltempo")};
}

QStringList ToernooidataBeginwaarden(const Programmatoestand &toestand)
{
    const int t = toestand.Toernooinr;
    const QString nr = t >= 1 && t <= MaxNtoernooien ? QString(toestand.Toernooienlijst[t].Nr) : QString();
    return {nr, toestand.Toernooi.Naam, {}, QStringLiteral("NED"), {}, {}, {}, {}, {}};
}

Meldingen NeemToernooidataOver(Programmatoestand &toestand, const QStringList &waarden)
{
    const QStringList labels = ToernooidataLabels();
    toestand.VoorbereidingenOK = false;
    for (int rij = 2; rij <= 9; ++rij) {
        const QString &waarde = waarden.value(rij - 1);
        // The "+" after the label is part of the message as directors know it.
        if (waarde.isEmpty())
            return {{QStringLiteral("Het veld \"%1+\" is niet ingevuld").arg(labels[rij - 1]), {}}};
        // Checked at every row's turn, so it comes after an empty name and before any later empty row.
        if (waarden.value(Federatierij - 1).size() != 3)
            return {{QStringLiteral("Het veld \"Federatie\" moet 3 karakters lang zijn"), {}}};
        Veld(toestand.Toernooi, rij) = waarde;
    }
    toestand.VoorbereidingenOK = true;
    return {};
}
