// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kopregelcontrole.h"

#include "Kolommen.h"

#include <QDate>

#include <algorithm>

namespace {

constexpr int Waardekolom = 5; // after the code and its blank
constexpr int Datumkolom = 92;
constexpr int Datumbreedte = 8;
constexpr int Rondebreedte = 10;

// "24/03/12": year, month and day, as the round dates are written.
bool IsDatum(QStringView tekst)
{
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (i % 3 == 2 ? tekst[i] != u'/' : !IsCijfer(tekst[i]))
            return false;
    }
    return true;
}

void ControleerDatumregel(const Kopregel &kop, int rmin, const QList<bool> &gespeeld, QList<Rapportfout> &fouten)
{
    const int rondes = int(gespeeld.size());
    const QString regel = kop.tekst.leftJustified(Datumkolom - 1 + Rondebreedte * rondes);
    int vorigeEinde = 3; // the code "132"
    for (int k = 0; k < rondes; ++k) {
        const int van = Datumkolom + Rondebreedte * k;
        const int tot = van + Datumbreedte - 1;
        const QStringView datum = Kolommen(regel, van, tot);
        const bool opZijnPlaats =
            IsLeeg(Kolommen(regel, vorigeEinde + 1, van - 1)) && (IsLeeg(datum) || IsDatum(datum));
        if (!kop.zoalsGemaakt && !opZijnPlaats) {
            // Every later date has probably moved with it.
            fouten.append({kop.regel, van, Datumbreedte,
                           QStringLiteral("Regel %1: de datum van ronde %2 staat niet als jj/mm/dd in %3.")
                               .arg(kop.regel)
                               .arg(rmin + k)
                               .arg(Kolombereik(van, tot))});
            return;
        }
        if (IsLeeg(datum) && gespeeld[k])
            fouten.append({kop.regel, van, Datumbreedte,
                           QStringLiteral("Regel %1 heeft geen datum voor ronde %2 (%3).")
                               .arg(kop.regel)
                               .arg(rmin + k)
                               .arg(Kolombereik(van, tot))});
        vorigeEinde = tot;
    }
    if (kop.zoalsGemaakt)
        return;
    if (const std::optional<Tekstplek> plek = NietLeeg(regel, vorigeEinde + 1, int(regel.size())))
        fouten.append(
            {kop.regel, plek->kolom, plek->lengte,
             QStringLiteral("Regel %1: na kolom %2 hoort niets meer te staan.").arg(kop.regel).arg(vorigeEinde)});
}

} // namespace

QList<Rapportfout> ControleerSpelersaantal(const QList<Kopregel> &regels, qsizetype spelerregels)
{
    if (regels.isEmpty())
        return {{1, 1, 0,
                 QStringLiteral("Het rapport heeft geen regel 062 met het aantal spelers (%1).").arg(spelerregels)}};
    QList<Rapportfout> fouten;
    for (const Kopregel &kop : regels) {
        const QStringView waarde = QStringView(kop.tekst).mid(Waardekolom - 1);
        const QStringView getal = waarde.trimmed();
        bool leesbaar = kop.tekst.size() >= Waardekolom && kop.tekst[Waardekolom - 2] == u' ' && !getal.isEmpty()
            && std::all_of(getal.begin(), getal.end(), IsCijfer);
        const qlonglong genoemd = leesbaar ? getal.toLongLong(&leesbaar) : 0;
        if (!leesbaar)
            fouten.append({kop.regel, Waardekolom, int(waarde.size()),
                           QStringLiteral("Regel %1: na \"062 \" hoort het aantal spelers te staan: %2.")
                               .arg(kop.regel)
                               .arg(spelerregels)});
        else if (genoemd != spelerregels)
            fouten.append(
                {kop.regel, int(getal.data() - kop.tekst.data()) + 1, int(getal.size()),
                 QStringLiteral("Regel %1 noemt %2, maar het rapport heeft %3.")
                     .arg(kop.regel)
                     .arg(Aantal(genoemd, QStringLiteral("speler"), QStringLiteral("spelers")),
                          Aantal(spelerregels, QStringLiteral("spelerregel"), QStringLiteral("spelerregels")))});
    }
    return fouten;
}

QList<Rapportfout> ControleerRondedatums(const QList<Kopregel> &regels, int rmin, const QList<bool> &gespeeld)
{
    if (regels.isEmpty() && !gespeeld.isEmpty())
        return {{1, 1, 0, QStringLiteral("Het rapport heeft geen regel 132 met de datums van de ronden.")}};
    QList<Rapportfout> fouten;
    for (const Kopregel &kop : regels)
        ControleerDatumregel(kop, rmin, gespeeld, fouten);
    return fouten;
}

bool IsKopdatum(QStringView waarde)
{
    return waarde.size() == 10
        && std::all_of(waarde.begin(), waarde.end(), [](QChar c) { return IsCijfer(c) || c == u'/'; })
        && QDate::fromString(waarde.toString(), QStringLiteral("yyyy/MM/dd")).isValid();
}

QList<Rapportfout> ControleerKopdatums(const QList<Kopregel> &regels)
{
    QList<Rapportfout> fouten;
    for (const Kopregel &kop : regels) {
        const QStringView waarde = ZonderSlotspaties(QStringView(kop.tekst).mid(Waardekolom - 1));
        if (waarde.isEmpty())
            continue;
        if (kop.tekst[Waardekolom - 2] == u' ' && IsKopdatum(waarde))
            continue;
        const QString welke = kop.tekst.startsWith(u"042") ? QStringLiteral("begindatum") : QStringLiteral("einddatum");
        fouten.append({kop.regel, Waardekolom, int(waarde.size()),
                       QStringLiteral("Regel %1: de %2 \"%3\" staat niet als JJJJ/MM/DD (zoals 2024/03/12).")
                           .arg(kop.regel)
                           .arg(welke, waarde.toString())});
    }
    return fouten;
}
