// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Records.h"

QDebug operator<<(QDebug debug, const TToernooi &t)
{
    QDebugStateSaver saver(debug);
    // The rounds print as a range, "rondes 1..9" for Rmin 1 and Rmax 9.
    debug.nospace() << "TToernooi(" << t.Nr << ", " << t.Naam << ", " << t.Plaats << ", " << t.Federatie << ", "
                    << t.Begindatum << ", " << t.Einddatum << ", " << t.Indeling << ", " << t.Arbiter << ", "
                    << t.Speeltempo << ", rondes " << t.Rmin << ".." << t.Rmax << ", " << t.Nspelers << " spelers)";
    return debug;
}

QDebug operator<<(QDebug debug, const TSpeler &s)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TSpeler(" << s.ID << ", " << s.Naam << ", " << s.Rating << ", " << s.GebJaar;
    // One filled field is enough to print all three, so each keeps its place: with only Federatie
    // "NED" the line ends in two empty strings and "NED". Scores is left out of the output
    // altogether.
    if (!s.Geslacht.isEmpty() || !s.Titel.isEmpty() || !s.Federatie.isEmpty())
        debug << ", " << s.Geslacht << ", " << s.Titel << ", " << s.Federatie;
    debug << ")";
    return debug;
}
