// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tekencontrole.h"

#include "Rapportbestand.h"

#include <algorithm>

namespace {

// How a fault shows the character: itself in quotes where it can be seen, by
// its number alone where it cannot (NUL, a direction mark that would turn the
// rest of the message around).
QString Tekennaam(QStringView teken, char32_t code)
{
    const QString nummer = QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
    const QChar::Category soort = QChar::category(code);
    if (soort == QChar::Other_Control || soort == QChar::Other_Format)
        return QStringLiteral("het onzichtbare teken ") + nummer;
    return QStringLiteral("het teken \"%1\" (%2)").arg(teken, nummer);
}

} // namespace

QList<Rapportfout> ControleerTekens(const QString &tekst, Rapportvorm vorm)
{
    const auto houdbaar = [vorm](QChar teken) { return IsRapportteken(teken, vorm); };
    QList<Rapportfout> fouten;
    // One pass for the usual report, which has none.
    const auto eersteFout = std::find_if_not(tekst.cbegin(), tekst.cend(), houdbaar);
    if (eersteFout == tekst.cend())
        return fouten;
    const qsizetype eerste = eersteFout - tekst.cbegin();
    int regel = int(QStringView(tekst).left(eerste).count(u'\n')) + 1;
    qsizetype regelbegin = tekst.lastIndexOf(u'\n', eerste) + 1;
    for (qsizetype i = eerste; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        if (teken == u'\n') {
            ++regel;
            regelbegin = i + 1;
            continue;
        }
        if (houdbaar(teken))
            continue;
        const bool paar = teken.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate();
        const char32_t code = paar ? QChar::surrogateToUcs4(teken, tekst.at(i + 1)) : teken.unicode();
        const int lengte = paar ? 2 : 1;
        fouten.append({regel, int(i - regelbegin) + 1, lengte,
                       QStringLiteral("Regel %1, kolom %2: %3 kan niet in het bestand staan en zou als \"?\" worden "
                                      "opgeslagen.")
                           .arg(regel)
                           .arg(i - regelbegin + 1)
                           .arg(Tekennaam(QStringView(tekst).mid(i, lengte), code))});
        i += lengte - 1;
    }
    return fouten;
}
