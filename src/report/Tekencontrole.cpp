// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tekencontrole.h"

#include "text/AnsiTekst.h"

QList<Rapportfout> ControleerTekens(const QString &tekst)
{
    QList<Rapportfout> fouten;
    // One pass of the codec for the usual report, which has none.
    const qsizetype eerste = EersteNietAnsi(tekst);
    if (eerste < 0)
        return fouten;
    int regel = int(QStringView(tekst).left(eerste).count(u'\n')) + 1;
    qsizetype regelbegin = tekst.lastIndexOf(u'\n', eerste) + 1;
    for (qsizetype i = eerste; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        if (teken == u'\n') {
            ++regel;
            regelbegin = i + 1;
            continue;
        }
        if (IsAnsiTeken(teken))
            continue;
        const bool paar = teken.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate();
        const char32_t code = paar ? QChar::surrogateToUcs4(teken, tekst.at(i + 1)) : teken.unicode();
        const int lengte = paar ? 2 : 1;
        fouten.append({regel, int(i - regelbegin) + 1, lengte,
                       QStringLiteral("Regel %1, kolom %2: het teken \"%3\" (U+%4) kan niet in het bestand staan en "
                                      "zou als \"?\" worden opgeslagen.")
                           .arg(regel)
                           .arg(i - regelbegin + 1)
                           .arg(tekst.mid(i, lengte))
                           .arg(QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'))});
        i += lengte - 1;
    }
    return fouten;
}
