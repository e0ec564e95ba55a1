// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Regelvormcontrole.h"

#include "Kolommen.h"
#include "Spelerregellezer.h"

#include <algorithm>

namespace {

// The size is tested first, so a shorter start such as "01" is no code even though its characters
// are all digits.
bool IsCode(QStringView tekst)
{
    return tekst.size() == 3 && std::all_of(tekst.begin(), tekst.end(), IsCijfer);
}

// Counts u' ' only and stops at a tab, which ControleerRegelvormen names by itself.
qsizetype Spaties(const QString &regel)
{
    qsizetype spaties = 0;
    while (spaties < regel.size() && regel[spaties] == u' ')
        ++spaties;
    return spaties;
}

} // namespace

QList<Rapportfout> ControleerRegelvormen(const QStringList &regels)
{
    QList<Rapportfout> fouten;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString &regel = regels[i];
        const int regelnr = int(i + 1);
        // Every tab gives a fault of its own, whatever else the line holds; indexOf counts from 0,
        // so a tab at index 3 is named as column 4.
        for (qsizetype tab = regel.indexOf(u'\t'); tab >= 0; tab = regel.indexOf(u'\t', tab + 1))
            fouten.append({regelnr, int(tab) + 1, 1,
                           QStringLiteral("Regel %1, kolom %2: een tab kan in geen kolom staan; het rapport zet "
                                          "zijn kolommen met spaties.")
                               .arg(regelnr)
                               .arg(tab + 1)});
        // The test for an empty line must come first, as front() needs a character. A tab in front
        // has been named above, and blanks before "001" are named by Spelerregellezer::lees, so
        // neither is reported twice.
        if (regel.isEmpty() || regel.front() == u'\t' || IsRapportspelerregel(regel))
            continue;
        // From here a line gets at most one fault, the first that applies. "  012" is named for
        // its two blanks, "12 x" for its code and "012Open" for column 4, while a bare "012"
        // passes because nothing follows the code. The min keeps first() within a line shorter
        // than three characters.
        if (const qsizetype spaties = Spaties(regel); spaties > 0)
            fouten.append({regelnr, 1, int(spaties),
                           QStringLiteral("Regel %1 begint met %2; een rapportregel begint in kolom 1 met zijn code.")
                               .arg(regelnr)
                               .arg(Aantal(spaties, QStringLiteral("spatie"), QStringLiteral("spaties")))});
        else if (!IsCode(QStringView(regel).first(std::min<qsizetype>(3, regel.size()))))
            fouten.append({regelnr, 1, int(regel.size()),
                           QStringLiteral("Regel %1 is geen rapportregel: een rapportregel begint met een code van "
                                          "drie cijfers en een spatie, zoals 012 of 001.")
                               .arg(regelnr)});
        else if (regel.size() > 3 && regel[3] != u' ')
            fouten.append({regelnr, 4, 1,
                           QStringLiteral("Regel %1: na de code %2 hoort in kolom 4 een spatie te staan.")
                               .arg(regelnr)
                               .arg(regel.first(3))});
    }
    return fouten;
}
