// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fidenummerstap.h"

#include "text/Tekst.h"

#include <QStringList>

namespace {

constexpr qsizetype MaxGenoemd = 20; // names listed, as in the other boxes of step 9

} // namespace

std::optional<Melding> ZonderFidenummermelding(const QList<TSpeler> &spelers)
{
    QStringList namen;
    for (const TSpeler &speler : spelers) {
        // An ID of blanks alone counts as no number, which is how VulSpelerslijst leaves a player
        // until he has been looked up.
        if (speler.ID.trimmed().isEmpty())
            namen.append(Ingekort(speler.Naam));
    }
    if (namen.isEmpty())
        return std::nullopt;
    // The heading counts the whole list and is made apart from the cut below: 23 players give "23
    // spelers", twenty names and then "en nog 3 andere spelers".
    const QString kop = namen.size() == 1 ? QStringLiteral("1 speler heeft geen FIDE-nummer")
                                          : QStringLiteral("%1 spelers hebben geen FIDE-nummer").arg(namen.size());
    QStringList regels = namen.mid(0, MaxGenoemd);
    if (namen.size() > MaxGenoemd)
        regels.append(QStringLiteral("en nog %1 andere spelers").arg(namen.size() - MaxGenoemd));
    // Added after the cut, so the advice stands in the box however many names there are.
    regels.append(QStringLiteral("FIDE rekent alleen partijen van spelers die bij FIDE geregistreerd zijn. Laat deze "
                                 "spelers registreren, of zoek hun FIDE-nummer met \"Spelers zoeken\u2026\"."));
    return Melding{kop, regels.join(u'\n'), false, Melding::Vervolg::SpelersZoeken};
}
