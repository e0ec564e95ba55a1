// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kopregelcontrole.h"

#include "Kolommen.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

// Checks the header lines of a report against what the report itself holds, and returns the faults
// with line, column, length and a Dutch message. The counts of "062", "072" and "142" share
// ControleerTelling, which differs per code only in its Telling. The round dates are read by fixed
// columns, the begin and end dates as one value after the code. An empty list means that no fault
// was found.
constexpr int Waardekolom = 5; // after the code and its blank
// The date of the k-th round, counted from 0, fills columns 92 + 10k to 99 + 10k: 92 to 99, then
// 102 to 109, with two blank columns between them.
constexpr int Datumkolom = 92;
constexpr int Datumbreedte = 8;
constexpr int Rondebreedte = 10;

// "24/03/12": year, month and day, as the round dates are written.
bool IsDatum(QStringView tekst)
{
    // Looks at the shape only: slashes at positions 2 and 5, digits elsewhere, so "24/19/99"
    // passes. The length is the caller's to fix, here Datumbreedte.
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (i % 3 == 2 ? tekst[i] != u'/' : !IsCijfer(tekst[i]))
            return false;
    }
    return true;
}

// Walks the rounds from left to right, with vorigeEinde as the last column already accounted for.
// A line marked zoalsGemaakt is excused from the checks on position, but not from the one for a
// missing date.
void ControleerDatumregel(const Kopregel &kop, int rmin, const QList<bool> &gespeeld, QList<Rapportfout> &fouten)
{
    const int rondes = int(gespeeld.size());
    // Kolommen may not read past the end, so a short line is filled up first: for three rounds to
    // 121 columns, while the last date ends at 119. A longer line keeps its tail for the check at
    // the end.
    const QString regel = kop.tekst.leftJustified(Datumkolom - 1 + Rondebreedte * rondes);
    int vorigeEinde = 3; // the code "132"
    for (int k = 0; k < rondes; ++k) {
        const int van = Datumkolom + Rondebreedte * k;
        const int tot = van + Datumbreedte - 1;
        const QStringView datum = Kolommen(regel, van, tot);
        // The gap before the date counts too: for the first round columns 4 to 91 must be blank,
        // for the second 100 and 101.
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
        // A blank date is a fault only for a round that was played. The index k counts from 0, so
        // the message adds rmin to name the real round.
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
    // With no rounds vorigeEinde is still 3, so anything after the code is reported.
    if (const std::optional<Tekstplek> plek = NietLeeg(regel, vorigeEinde + 1, int(regel.size())))
        fouten.append(
            {kop.regel, plek->kolom, plek->lengte,
             QStringLiteral("Regel %1: na kolom %2 hoort niets meer te staan.").arg(kop.regel).arg(vorigeEinde)});
}

} // namespace

namespace {

// A header line that names a count, and what the report has of it.
struct Telling
{
    QString code; // "062"
    QString wat; // "het aantal spelers", as the line should give it
    std::array<QString, 2> genoemd; // one and more of what the line names: "speler", "spelers"
    std::array<QString, 2> geteld; // one and more of what the report has: "spelerregel", "spelerregels"
    qsizetype aantal;
};

QList<Rapportfout> ControleerTelling(const QList<Kopregel> &regels, const Telling &telling)
{
    if (regels.isEmpty())
        return {{1, 1, 0,
                 QStringLiteral("Het rapport heeft geen regel %1 met %2 (%3).")
                     .arg(telling.code, telling.wat)
                     .arg(telling.aantal)}};
    QList<Rapportfout> fouten;
    for (const Kopregel &kop : regels) {
        const QStringView waarde = QStringView(kop.tekst).mid(Waardekolom - 1);
        // This is still a view into kop.tekst, which lets the pointer subtraction below find the
        // column: in "062  12" the number starts at position 5, so column 6.
        const QStringView getal = waarde.trimmed();
        // The size is tested first because the next test reads column 4. Only plain digits pass,
        // so a sign or a blank inside the number makes it unreadable.
        bool leesbaar = kop.tekst.size() >= Waardekolom && kop.tekst[Waardekolom - 2] == u' ' && !getal.isEmpty()
            && std::all_of(getal.begin(), getal.end(), IsCijfer);
        // toLongLong sets leesbaar to false when the digits overflow, so such a number is reported
        // as unreadable instead of being compared as 0.
        const qlonglong genoemd = leesbaar ? getal.toLongLong(&leesbaar) : 0;
        if (!leesbaar)
            fouten.append({kop.regel, Waardekolom, int(waarde.size()),
                           QStringLiteral("Regel %1: na \"%2 \" hoort %3 te staan: %4.")
                               .arg(kop.regel)
                               .arg(telling.code, telling.wat)
                               .arg(telling.aantal)});
        else if (genoemd != telling.aantal)
            fouten.append({kop.regel, int(getal.data() - kop.tekst.data()) + 1, int(getal.size()),
                           QStringLiteral("Regel %1 noemt %2, maar het rapport heeft %3.")
                               .arg(kop.regel)
                               .arg(Aantal(genoemd, telling.genoemd[0], telling.genoemd[1]),
                                    Aantal(telling.aantal, telling.geteld[0], telling.geteld[1]))});
    }
    return fouten;
}

} // namespace

QList<Rapportfout> ControleerSpelersaantal(const QList<Kopregel> &regels, qsizetype spelerregels)
{
    return ControleerTelling(regels, {QStringLiteral("062"),
                                      QStringLiteral("het aantal spelers"),
                                      {QStringLiteral("speler"), QStringLiteral("spelers")},
                                      {QStringLiteral("spelerregel"), QStringLiteral("spelerregels")},
                                      spelerregels});
}

QList<Rapportfout> ControleerBeoordeelden(const QList<Kopregel> &regels, qsizetype metRating)
{
    return ControleerTelling(
        regels, {QStringLiteral("072"),
                 QStringLiteral("het aantal spelers met een rating"),
                 {QStringLiteral("speler met een rating"), QStringLiteral("spelers met een rating")},
                 {QStringLiteral("spelerregel met een rating"), QStringLiteral("spelerregels met een rating")},
                 metRating});
}

QList<Rapportfout> ControleerRondenaantal(const QList<Kopregel> &regels, int rondes)
{
    return ControleerTelling(regels, {QStringLiteral("142"),
                                      QStringLiteral("het aantal ronden"),
                                      {QStringLiteral("ronde"), QStringLiteral("ronden")},
                                      {QStringLiteral("ronde"), QStringLiteral("ronden")},
                                      rondes});
}

QList<Rapportfout> ControleerRondedatums(const QList<Kopregel> &regels, int rmin, const QList<bool> &gespeeld)
{
    // A report without rounds may do without the line. Otherwise its absence is one fault, not one
    // per round.
    if (regels.isEmpty() && !gespeeld.isEmpty())
        return {{1, 1, 0, QStringLiteral("Het rapport heeft geen regel 132 met de datums van de ronden.")}};
    QList<Rapportfout> fouten;
    for (const Kopregel &kop : regels)
        ControleerDatumregel(kop, rmin, gespeeld, fouten);
    return fouten;
}

bool IsKopdatum(QStringView waarde)
{
    // The length and character tests hold the value to ten digits and slashes; QDate then rejects
    // dates that do not exist, such as 2024/02/30.
    return waarde.size() == 10
        && std::all_of(waarde.begin(), waarde.end(), [](QChar c) { return IsCijfer(c) || c == u'/'; })
        && QDate::fromString(waarde.toString(), QStringLiteral("yyyy/MM/dd")).isValid();
}

QList<Rapportfout> ControleerKopdatums(const QList<Kopregel> &regels)
{
    QList<Rapportfout> fouten;
    for (const Kopregel &kop : regels) {
        const QStringView waarde = ZonderSlotspaties(QStringView(kop.tekst).mid(Waardekolom - 1));
        // An empty date is accepted here. Getting past this test also proves that the line has at
        // least five characters, so reading column 4 below stays within it.
        if (waarde.isEmpty())
            continue;
        if (kop.tekst[Waardekolom - 2] == u' ' && IsKopdatum(waarde))
            continue;
        // Any line that does not begin with "042" is called the end date, so the caller should
        // pass only "042" and "052" lines.
        const QString welke = kop.tekst.startsWith(u"042") ? QStringLiteral("begindatum") : QStringLiteral("einddatum");
        fouten.append({kop.regel, Waardekolom, int(waarde.size()),
                       QStringLiteral("Regel %1: de %2 \"%3\" staat niet als JJJJ/MM/DD (zoals 2024/03/12).")
                           .arg(kop.regel)
                           .arg(welke, waarde.toString())});
    }
    return fouten;
}
