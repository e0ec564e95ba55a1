// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportcontrole.h"

#include "Kolommen.h"
#include "Kopregelcontrole.h"
#include "Kruistabelcontrole.h"
#include "Puntencontrole.h"
#include "Regelvormcontrole.h"
#include "Spelerregellezer.h"
#include "Tekencontrole.h"

#include <QHash>

#include <algorithm>

// The saver puts the caller's spacing back on return, so nospace does not leak into what is
// printed next.
QDebug operator<<(QDebug debug, const Rapportfout &fout)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Rapportfout(" << fout.regel << ", " << fout.kolom << ", " << fout.lengte << ", " << fout.tekst
                    << ")";
    return debug;
}

namespace {

// The tournament's federation as the first "032" line gives it, three
// characters; empty without such a line.
QString Federatie(const QStringList &regels)
{
    // The first such line decides, even a bare one: "032 NE" gives "NE" and a blank, and "032"
    // alone gives three blanks, which is not the empty string returned when there is no line.
    for (const QString &regel : regels)
        if (regel.startsWith(u"032"))
            return regel.mid(4, 3).leftJustified(3, u' ');
    return {};
}

} // namespace

QList<Rapportfout> ControleerRapport(const QString &tekst, const QStringList &gemaakt, int rmin, int rmax,
                                     Rapportvorm vorm)
{
    // Rounds 3 to 5 make 3. An rmax below rmin gives 0 rather than a negative size for the list of
    // rounds below.
    const int rondes = std::max(0, rmax - rmin + 1);
    // Trailing blanks carry nothing, and an editor may well drop them.
    QHash<QString, QString> zoalsGemaakt;
    // Keyed on the line without its trailing blanks, and looked up in the same way, so a header
    // line that lost only those still counts as the writer's own.
    for (const QString &regel : gemaakt)
        zoalsGemaakt.insert(ZonderSlotspaties(regel).toString(), regel);

    // Empty lines are kept by the split, so index i stays line i + 1 of the text. The "\r" of a CR
    // LF ending goes, or it would count as a character of the last field.
    QStringList regels = tekst.split(u'\n');
    for (QString &regel : regels) {
        if (regel.endsWith(u'\r'))
            regel.chop(1);
    }
    // The reader needs the federation before it reads its first player line, so the "032" line is
    // looked up in the whole text beforehand.
    const Spelerregellezer lezer(rmin, rondes, Federatie(regels), vorm);
    QList<Spelerregel> spelers;
    QList<Kopregel> aantalregels;
    QList<Kopregel> ratingaantalregels; // FIDE's report
    QList<Kopregel> rondenaantalregels; // FIDE's report
    QList<Kopregel> datumregels;
    QList<Kopregel> toernooidatums;
    QList<Rapportfout> fouten = ControleerTekens(tekst, vorm);
    fouten += ControleerRegelvormen(regels);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString &regel = regels[i];
        const int regelnr = int(i + 1);
        const QString gemaakteRegel = zoalsGemaakt.value(ZonderSlotspaties(regel).toString());
        if (IsRapportspelerregel(regel)) {
            // A line with a fault in its layout is still added: it counts towards the number of
            // players, and its number can still be found by opponents.
            spelers.append(lezer.lees(regel, regelnr));
            if (spelers.last().indelingsfout)
                fouten.append(*spelers.last().indelingsfout);
        } else if (regel.startsWith(u"062")) {
            aantalregels.append({regelnr, regel, !gemaakteRegel.isEmpty()});
        } else if (regel.startsWith(u"072")) {
            ratingaantalregels.append({regelnr, regel, !gemaakteRegel.isEmpty()});
        } else if (regel.startsWith(u"142")) {
            rondenaantalregels.append({regelnr, regel, !gemaakteRegel.isEmpty()});
        } else if (regel.startsWith(u"132")) {
            datumregels.append({regelnr, regel, !gemaakteRegel.isEmpty()});
        } else if (regel.startsWith(u"042") || regel.startsWith(u"052")) {
            toernooidatums.append({regelnr, regel, !gemaakteRegel.isEmpty()});
        }
    }

    // One flag for each round, index 0 being rmin, set as soon as any player line has a game
    // there. The date check uses it to tell which rounds need a date. Each line must hold at least
    // rondes entries, as they are indexed without a test.
    QList<bool> gespeeld(rondes, false);
    for (const Spelerregel &speler : std::as_const(spelers))
        for (int k = 0; k < rondes; ++k)
            gespeeld[k] = gespeeld[k] || speler.partijen[k].stand == Partijvak::Stand::Gespeeld;

    // These checks wait until all lines are read: the counts and flags come from the player lines,
    // wherever the header lines stand.
    fouten += ControleerSpelersaantal(aantalregels, spelers.size());
    fouten += ControleerRondedatums(datumregels, rmin, gespeeld);
    fouten += ControleerKopdatums(toernooidatums);
    fouten += ControleerKruistabel(spelers, rmin);
    if (vorm == Rapportvorm::Fide) {
        const auto metRating = std::count_if(spelers.cbegin(), spelers.cend(),
                                             [](const Spelerregel &speler) { return speler.metRating; });
        fouten += ControleerBeoordeelden(ratingaantalregels, metRating);
        fouten += ControleerRondenaantal(rondenaantalregels, rondes);
        fouten += ControleerPunten(spelers);
    }
    std::stable_sort(fouten.begin(), fouten.end(), [](const Rapportfout &a, const Rapportfout &b) {
        return std::pair(a.regel, a.kolom) < std::pair(b.regel, b.kolom);
    });
    return fouten;
}
