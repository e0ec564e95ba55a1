// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Toernooidatastap.h"

#include "report/Kopregelcontrole.h"
#include "state/Programmatoestand.h"
#include "webpages/Uitslagenlezer.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Takes the tournament details, typed as a list of strings in which grid row rij sits at index rij
// - 1, into the state. Toernooidatavraag changes nothing and at most returns a question about
// dates far from the rounds; NeemToernooidataOver does the copying and does not repeat that check.
// A date in the wrong form raises no question beforehand, but a notice after the values are taken
// over.
constexpr int Federatierij = 4;
constexpr int Begindatumrij = 5;
constexpr int Einddatumrij = 6;

// The field of Toernooi that grid row rij (2..9) fills.
QString &Veld(TToernooi &t, int rij)
{
    // Any row outside 2..8 ends up at Speeltempo, so callers must keep to 2..9.
    switch (rij) {
    case 2: return t.Naam;
    case 3: return t.Plaats;
    case 4: return t.Federatie;
    case 5: return t.Begindatum;
    case 6: return t.Einddatum;
    case 7: return t.Indeling;
    case 8: return t.Arbiter;
    default: return t.Speeltempo;
    }
}

// The value as the report's header line will hold it: trailing blanks do not count.
QStringView Datumwaarde(const QString &waarde)
{
    // The result points into the characters of waarde and owns nothing; only spaces at the end are
    // dropped, not other white space.
    QStringView datum(waarde);
    while (datum.endsWith(u' '))
        datum.chop(1);
    return datum;
}

// "14-12-2026" as the report wants it, "2026/12/14"; empty when it is no date of any form known.
QString AlsKopdatum(QStringView waarde)
{
    for (const QString &vorm : {QStringLiteral("d-M-yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("d.M.yyyy")}) {
        // The day comes first in each form and may be one digit: "3/4/2026" gives "2026/04/03".
        const QDate datum = QDate::fromString(waarde.trimmed().toString(), vorm);
        if (datum.isValid())
            return datum.toString(QStringLiteral("yyyy/MM/dd"));
    }
    return {};
}

// The dates that the report's save will refuse, with how to type them.
std::optional<Melding> Datumvormmelding(const QStringList &waarden)
{
    QStringList regels;
    for (const auto &[rij, naam] : {std::pair{Begindatumrij, QStringLiteral("De begindatum")},
                                    std::pair{Einddatumrij, QStringLiteral("De einddatum")}}) {
        // The string from value() is a temporary, but it shares its characters with the entry in
        // waarden, which keeps the view valid.
        const QStringView datum = Datumwaarde(waarden.value(rij - 1));
        if (IsKopdatum(datum))
            continue;
        const QString vorm = AlsKopdatum(datum);
        regels.append(vorm.isEmpty() ? QStringLiteral("%1 \"%2\" is geen datum als 2024/03/12.").arg(naam, datum)
                                     : QStringLiteral("%1 \"%2\": typ %3.").arg(naam, datum, vorm));
    }
    if (regels.isEmpty())
        return std::nullopt;
    regels.append(QStringLiteral("De gegevens zijn overgenomen zoals getypt, maar het rapport kan pas worden "
                                 "opgeslagen als de datums als JJJJ/MM/DD staan."));
    return Melding{QStringLiteral("Een datum staat niet als JJJJ/MM/DD (zoals 2024/03/12)"), regels.join(u'\n')};
}

// The dates in tekst written as the rounds' dates are ("24/03/12").
QList<QDate> Datums(const QString &tekst)
{
    // The word boundaries keep a year of four digits out: "2024/03/12" does not match from its
    // "24".
    static const QRegularExpression datum(QStringLiteral("\\b(\\d\\d)/(\\d\\d)/(\\d\\d)\\b"));
    QList<QDate> datums;
    for (const QRegularExpressionMatch &m : datum.globalMatch(tekst)) {
        // Two digits of year count from 2000, so "24/03/12" is 12 March 2024; a match such as
        // "24/13/40" is no date and is dropped.
        const QDate d(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (d.isValid())
            datums.append(d);
    }
    return datums;
}

// The dates of the chosen rounds, from their pages: the details are mostly
// typed before the first report. Without pages to read, those of the last report.
QList<QDate> Rondedatums(const Programmatoestand &toestand)
{
    QStringList gelezen;
    const TToernooi &t = toestand.Toernooi;
    if (toestand.Toernooinr >= 1 && toestand.Toernooinr <= MaxNtoernooien && !toestand.Paginamap.isEmpty()) {
        const QChar teken = Paginateken(toestand);
        // Clamped to 1..MaxNronden; with Rmin above Rmax no page is read.
        for (int r = std::max(t.Rmin, 1); r <= std::min(t.Rmax, MaxNronden); ++r) {
            const Rondelezing lezing = LeesUitslagenbestand(toestand.Paginamap, teken, r);
            // The first game's date stands for the whole round; a round without games adds
            // nothing.
            if (!lezing.partijen.isEmpty())
                gelezen.append(lezing.partijen.front().datum);
        }
    }
    // The space keeps neighbouring dates apart: run together, the digits would leave no word
    // boundary between them and the pattern would miss them.
    const QList<QDate> datums = Datums(gelezen.join(u' '));
    return datums.isEmpty() ? Datums(toestand.Rapport.Regel132) : datums;
}

// Compares the eight fields that Veld can fill, so a change of rounds alone does not count. A
// field added there belongs here too.
bool AndereGegevens(const TToernooi &a, const TToernooi &b)
{
    return a.Naam != b.Naam || a.Plaats != b.Plaats || a.Federatie != b.Federatie || a.Begindatum != b.Begindatum
        || a.Einddatum != b.Einddatum || a.Indeling != b.Indeling || a.Arbiter != b.Arbiter
        || a.Speeltempo != b.Speeltempo;
}

} // namespace

// The order is fixed: label rij - 1 names the field Veld gives for row rij, and the messages rely
// on that.
QStringList ToernooidataLabels()
{
    return {QStringLiteral("Toernooinr"),       QStringLiteral("Toernooinaam"), QStringLiteral("Plaats"),
            QStringLiteral("Federatie"),        QStringLiteral("Begindatum"),   QStringLiteral("Einddatum"),
            QStringLiteral("Indelingssysteem"), QStringLiteral("Arbiter"),      QStringLiteral("Speeltempo")};
}

QStringList ToernooidataBeginwaarden(const Programmatoestand &toestand)
{
    // The number is checked before Paginateken is asked for its character; outside the range row 1
    // stays empty.
    const int t = toestand.Toernooinr;
    const QString nr = t >= 1 && t <= MaxNtoernooien ? QString(Paginateken(toestand)) : QString();
    return {nr, toestand.Toernooi.Naam, {}, QStringLiteral("NED"), {}, {}, {}, {}, {}};
}

Meldingen Toernooidatavraag(const Programmatoestand &toestand, const QStringList &waarden)
{
    const QList<QDate> rondes = Rondedatums(toestand);
    if (rondes.isEmpty())
        return {};
    // These are iterators into rondes, which must stay unchanged while they are used; the empty
    // list was turned away above because there would be nothing to point at.
    const auto [eerste, laatste] = std::minmax_element(rondes.begin(), rondes.end());
    QStringList ver;
    for (const auto &[rij, naam] : {std::pair{Begindatumrij, QStringLiteral("De begindatum")},
                                    std::pair{Einddatumrij, QStringLiteral("De einddatum")}}) {
        const QStringView waarde = Datumwaarde(waarden.value(rij - 1));
        const QDate datum = QDate::fromString(waarde.toString(), QStringLiteral("yyyy/MM/dd"));
        // IsKopdatum goes first because an invalid QDate sorts before every real one and would be
        // reported as too early. For rounds from 2024/03/12 to 2024/05/20, the dates 2023/03/12 up
        // to and including 2025/05/20 pass without a question.
        if (IsKopdatum(waarde) && (datum < eerste->addYears(-1) || datum > laatste->addYears(1)))
            ver.append(QStringLiteral("%1 %2 ligt meer dan een jaar van de ronden (%3 tot en met %4).")
                           .arg(naam, waarde, eerste->toString(QStringLiteral("yyyy/MM/dd")),
                                laatste->toString(QStringLiteral("yyyy/MM/dd"))));
    }
    if (ver.isEmpty())
        return {};
    Melding vraag{QStringLiteral("Klopt deze datum?"), ver.join(u'\n')};
    vraag.knoppen = {QStringLiteral("Toch overnemen"), QStringLiteral("Annuleren")};
    return {vraag};
}

Meldingen NeemToernooidataOver(Programmatoestand &toestand, const QStringList &waarden, bool rapportGetoond)
{
    const QStringList labels = ToernooidataLabels();
    // Cleared before the first check, so that each early return below leaves the details
    // unconfirmed.
    toestand.VoorbereidingenOK = false;
    for (int rij = 2; rij <= 9; ++rij) {
        const QString &waarde = waarden.value(rij - 1);
        // The "+" after the label is part of the message as directors know it.
        if (waarde.isEmpty())
            return {{QStringLiteral("Het veld \"%1+\" is niet ingevuld").arg(labels[rij - 1]), {}, true}};
        // Checked at every row's turn, so it comes after an empty name and before any later empty row.
        if (waarden.value(Federatierij - 1).size() != 3)
            return {{QStringLiteral("Het veld \"Federatie\" moet 3 karakters lang zijn"), {}, true}};
        // Nothing is rolled back: an empty row 6 leaves rows 2..5 already replaced. A federation
        // of "NL" is caught at row 2's turn, before anything is copied.
        Veld(toestand.Toernooi, rij) = waarde;
    }
    // Set before the dates are looked at: their form gives a notice only and does not hold back
    // the confirmation.
    toestand.VoorbereidingenOK = true;
    Meldingen meldingen;
    if (const std::optional<Melding> datums = Datumvormmelding(waarden))
        meldingen.append(*datums);
    // Must come after the copying, as it compares the new details with those the report was made
    // from.
    if (rapportGetoond && AndereGegevens(toestand.Toernooi, toestand.Rapport.Toernooi))
        meldingen.append({QStringLiteral("Het getoonde rapport heeft nog de vorige toernooigegevens"),
                          QStringLiteral("De nieuwe gegevens komen in het rapport als u het opnieuw maakt met stap "
                                         "9, \"Maak Ratingrapportage\".")});
    return meldingen;
}
