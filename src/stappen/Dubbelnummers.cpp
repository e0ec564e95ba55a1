// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dubbelnummers.h"

#include "state/Programmatoestand.h"

#include <algorithm>

namespace {

// Federation number -> the names of the report's players who have it.
QHash<QString, QStringList> SpelersPerNummer(const Programmatoestand &toestand)
{
    QHash<QString, QStringList> perNummer;
    for (const TSpeler &speler : toestand.Rapport.Spelers) {
        // A player who has not been looked up carries an ID of seven blanks. Without the trim, all
        // such players would be gathered under one key of blanks and reported as sharing a number.
        const QString nummer = speler.ID.trimmed();
        if (!nummer.isEmpty())
            perNummer[nummer].append(speler.Naam);
    }
    return perNummer;
}

} // namespace

QList<Dubbelnummer> DubbeleNummers(const QHash<QString, QStringList> &spelersPerNummer)
{
    QList<Dubbelnummer> dubbel;
    // The names under a number keep the order of the report, since SpelersPerNummer appends them
    // while walking Spelers.
    for (auto [nummer, namen] : spelersPerNummer.asKeyValueRange()) {
        if (namen.size() > 1)
            dubbel.append({nummer, namen});
    }
    // A QHash is walked in no fixed order, so the sort keeps the lines of the box in the same
    // order each time. The numbers compare as text: "10" comes before "9".
    std::sort(dubbel.begin(), dubbel.end(),
              [](const Dubbelnummer &a, const Dubbelnummer &b) { return a.nummer < b.nummer; });
    return dubbel;
}

QString Dubbelnummertekst(const QList<Dubbelnummer> &dubbel)
{
    QStringList regels;
    for (const Dubbelnummer &d : dubbel) {
        QStringList namen = d.namen;
        // The list must hold a name here. DubbeleNummers passes on two or more, so the part before
        // "en" is filled too: A, B and C under number 7 give "7: A, B en C".
        const QString laatste = namen.takeLast();
        regels.append(QStringLiteral("%1: %2 en %3").arg(d.nummer, namen.join(QStringLiteral(", ")), laatste));
    }
    return regels.join(u'\n');
}

QString Dubbelnummerwaarschuwing(const QList<Dubbelnummer> &dubbel)
{
    if (dubbel.isEmpty())
        return {};
    return QStringLiteral("Hetzelfde relatienummer bij meer dan één speler:\n") + Dubbelnummertekst(dubbel);
}

Meldingen Dubbelnummermeldingen(const Programmatoestand &toestand)
{
    const QList<Dubbelnummer> dubbel = DubbeleNummers(SpelersPerNummer(toestand));
    if (dubbel.isEmpty())
        return {};
    return {{QStringLiteral("Hetzelfde relatienummer staat bij meer dan één speler"),
             Dubbelnummertekst(dubbel)
                 + QStringLiteral("\nEen speler heeft één relatienummer; kies met \"Spelers zoeken…\" de juiste "
                                  "regel van de ratinglijst."),
             false, Melding::Vervolg::SpelersZoeken}};
}

QDebug operator<<(QDebug debug, const Dubbelnummer &dubbel)
{
    // Puts the caller's stream settings back on return; without it, nospace() would stay in force
    // for whatever is written next.
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Dubbelnummer(" << dubbel.nummer << ", " << dubbel.namen << ')';
    return debug;
}
