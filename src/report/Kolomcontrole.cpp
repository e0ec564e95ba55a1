// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kolomcontrole.h"

#include <QRegularExpression>
#include <QSet>

namespace {

struct Veld
{
    int kolom; // first column, from 1
    int breedte;
    QRegularExpression patroon;
    QString naam;
};

// The fields whose columns the report's layout fixes. Blanks between fields
// belong to the field after them, so a shifted line shows at the first field
// it moves. Made once: a report is checked line by line.
const Veld Velden[] = {
    {4, 5, QRegularExpression(QStringLiteral(R"(^ +\d+$)")), QStringLiteral("het spelernummer")},
    {14, 2, QRegularExpression(QStringLiteral(R"(^ \S$)")), QStringLiteral("de naam")},
    {48, 6, QRegularExpression(QStringLiteral(R"(^ +\d* $)")), QStringLiteral("de rating")},
    {53, 5, QRegularExpression(QStringLiteral(R"(^ \S\S\S $)")), QStringLiteral("de federatie")},
    {81, 4, QRegularExpression(QStringLiteral(R"(^[ \d]\d\.\d$)")), QStringLiteral("de punten")},
};

// One round's entry: opponent right-aligned or blank, colour, result.
const QRegularExpression Rondepatroon(QStringLiteral(R"(^( {10}|[ \d]{3}\d [wb\-] \S  ))"));

// The first column of regel out of place, and what belongs there.
std::optional<std::pair<int, QString>> EersteFout(const QString &regel)
{
    for (const Veld &veld : Velden) {
        if (!veld.patroon.match(regel.mid(veld.kolom - 1, veld.breedte)).hasMatch())
            return std::pair{veld.kolom, veld.naam};
    }
    // An edit may have taken the blanks off the end of the last entry.
    const qsizetype rondes = (regel.size() - 91 + 9) / 10;
    const QString opgevuld = regel.leftJustified(91 + 10 * rondes, u' ');
    for (qsizetype r = 0; r < rondes; ++r) {
        const int kolom = int(92 + 10 * r);
        if (!Rondepatroon.match(opgevuld.mid(kolom - 1, 10)).hasMatch())
            return std::pair{kolom, QStringLiteral("de uitslag van ronde %1").arg(r + 1)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Kolomfout> ControleerKolommen(const QString &tekst, const QStringList &gemaakt)
{
    const QSet<QString> zoalsGemaakt(gemaakt.cbegin(), gemaakt.cend());
    const QStringList regels = tekst.split(u'\n');
    for (qsizetype i = 0; i < regels.size(); ++i) {
        QString regel = regels[i];
        if (regel.endsWith(u'\r'))
            regel.chop(1);
        if (!regel.startsWith(u"001") || zoalsGemaakt.contains(regel))
            continue;
        if (const auto fout = EersteFout(regel))
            return Kolomfout{int(i + 1), fout->first, fout->second};
    }
    return std::nullopt;
}
