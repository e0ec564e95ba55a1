// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportagestap.h"

#include "Keuzestappen.h"
#include "Ratingopzoeking.h"
#include "Werkmappen.h"
#include "ratinglist/Koppelingen.h"
#include "ratinglist/Ratinglijst.h"
#include "report/Rapportage.h"
#include "report/Rapportbestand.h"
#include "report/Spelerslijst.h"
#include "state/Programmatoestand.h"
#include "text/Tekst.h"
#include "webpages/Uitslagenlezer.h"

#include <QFileInfo>

namespace {

// Turns the chosen rounds of a tournament into a report, with the boxes that go with it.
// MaakRapportage reads the rounds into the results table of the shared state, builds the player
// list from that table, copies it into the state, looks the players up in the rating list and then
// makes the lines. A fault up to the player list ends the run with one box; later troubles only
// add boxes to a finished report. Kolomvraag checks a text against lines made afresh from the same
// state, so it needs the state that MaakRapportage filled. SlaRapportOp writes the text it is
// given.
constexpr int MaxGenoemd = 20; // names listed in the not-found box
constexpr int MaxFouten = 10; // faults listed before saving

// Reads round R into the results table. A round outside the table fails
// before anything is emptied or opened.
std::optional<Melding> LeesRonde(Programmatoestand &toestand, int R, QList<int> &zonderDatum)
{
    const QString kop = QStringLiteral("FOUT in Ronde ") + QString::number(R);
    if (R < 1 || R > MaxNronden)
        return Melding{kop,
                       QStringLiteral("Ronde %1 bestaat niet: de rondenummers lopen van 1 tot en met %2. "
                                      "Kies eerst een begin- en eindronde.")
                           .arg(R)
                           .arg(MaxNronden)};
    // The whole round is emptied first: if 40 games stood here and the page now gives 30, the last
    // 10 would otherwise stay and count.
    for (int vlak = VlakDatum; vlak <= VlakUitslag; ++vlak)
        for (int spel = 1; spel <= MaxNuitslagenPerRonde; ++spel)
            toestand.Uitslagenlijst(R, vlak, spel).clear();

    // The pages carry the tournament's own character, which need not be its
    // position in the list (a folder may hold tournaments 2 and 3 only).
    const QChar teken = toestand.Toernooienlijst[toestand.Toernooinr].Nr;
    const Rondelezing lezing = LeesUitslagenbestand(toestand.Paginamap, teken, R);
    // The table counts games from 1, the list from 0. Games are copied before the fault is looked
    // at, so what was read ahead of a fault does stand in the table.
    for (int k = 1; k <= lezing.partijen.size(); ++k) {
        const Partij &p = lezing.partijen[k - 1];
        toestand.Uitslagenlijst(R, VlakDatum, k) = p.datum;
        toestand.Uitslagenlijst(R, VlakWit, k) = p.wit;
        toestand.Uitslagenlijst(R, VlakZwart, k) = p.zwart;
        toestand.Uitslagenlijst(R, VlakUitslag, k) = p.uitslag;
    }
    if (lezing.fout)
        return Melding{kop, Zin(lezing.fout->reden)};
    // A page without a date line is no fault: the round is noted for a box afterwards and the
    // reading goes on.
    if (!lezing.datumregel)
        zonderDatum.append(R);
    return std::nullopt;
}

// Copies field by field into the existing slots, so a slot keeps whatever is not named here, such
// as scores of rounds outside Rmin..Rmax.
void NeemKruistabelOver(Programmatoestand &toestand, const Kruistabel &tabel)
{
    const int rmin = toestand.Toernooi.Rmin;
    const int rmax = toestand.Toernooi.Rmax;
    // Blanks the scores of all slots, also those past the new number of players, so that a shorter
    // list leaves no old scores in these rounds.
    for (int nr = 1; nr <= MaxNspelers; ++nr)
        for (int r = rmin; r <= rmax; ++r)
            toestand.Spelerslijst[nr].Scores[r] = QString(10, u' ');
    for (int nr = 1; nr <= tabel.spelers.size(); ++nr) {
        const TSpeler &nieuw = tabel.spelers[nr - 1];
        TSpeler &slot = toestand.Spelerslijst[nr];
        slot.Naam = nieuw.Naam;
        slot.ID = nieuw.ID;
        slot.Rating = nieuw.Rating;
        slot.GebJaar = nieuw.GebJaar;
        for (int r = rmin; r <= rmax; ++r)
            slot.Scores[r] = nieuw.Scores[r];
    }
    toestand.Regel132 = tabel.regel132;
    // Slots past this number may still hold names of an earlier, longer list, so a reader has to
    // stop at Nspelers.
    toestand.Toernooi.Nspelers = int(tabel.spelers.size());
}

Melding Zonderdatummelding(const QList<int> &rondes, QChar teken)
{
    QStringList nummers, paginas;
    for (int r : rondes) {
        nummers.append(QString::number(r));
        paginas.append(Uitslagenbestandsnaam(teken, r));
    }
    return {QStringLiteral("Let op: geen partijen gelezen in ronde %1").arg(nummers.join(QStringLiteral(", "))),
            QStringLiteral("%1 heeft geen regel met \"gespeeld op\" en de datum van de ronde; is het wel een "
                           "uitslagenpagina? De rapportage is gemaakt zonder partijen uit die ronde.")
                .arg(paginas.join(QStringLiteral(", ")))};
}

// The heading counts all the names, the list stops at MaxGenoemd: 25 names give 20 lines and "en
// nog 5 andere spelers". A reason why the rating list was not fully read comes first, as it may
// explain the rest.
Melding Nietgevondenmelding(const Opzoekverslag &verslag)
{
    const QStringList &namen = verslag.nietGevonden;
    QStringList regels;
    if (!verslag.lijstreden.isEmpty())
        regels.append(QStringLiteral("De ratinglijst is niet (helemaal) gelezen: ") + verslag.lijstreden + u'.');
    for (const QString &naam : namen.mid(0, MaxGenoemd))
        regels.append(Ingekort(naam));
    if (namen.size() > MaxGenoemd)
        regels.append(QStringLiteral("en nog %1 andere spelers").arg(namen.size() - MaxGenoemd));
    if (verslag.viaKoppeling.size() == 1)
        regels.append(QStringLiteral("1 speler gevonden via een eerder gekozen koppeling"));
    else if (verslag.viaKoppeling.size() > 1)
        regels.append(
            QStringLiteral("%1 spelers gevonden via eerder gekozen koppelingen").arg(verslag.viaKoppeling.size()));
    // "Ratingslijst" is the wording directors know from this box.
    return {QString::number(namen.size()) + QStringLiteral(" spelers NIET gevonden in Ratingslijst"),
            regels.join(u'\n')};
}

// The players whose name stands on more than one line and whom no link placed:
// the report took the first line, which may be another person.
std::optional<Melding> Meervoudigmelding(const Opzoekverslag &verslag)
{
    QStringList namen;
    for (const QString &naam : verslag.meervoudig) {
        // For a player placed by a link the choice between the lines was already made, so there is
        // nothing to warn about.
        if (!verslag.viaKoppeling.contains(naam))
            namen.append(naam);
    }
    if (namen.isEmpty())
        return std::nullopt;
    QStringList regels;
    for (const QString &naam : namen.mid(0, MaxGenoemd))
        regels.append(QStringLiteral("%1 (%2 regels)").arg(Ingekort(naam)).arg(verslag.regels.value(naam).size()));
    if (namen.size() > MaxGenoemd)
        regels.append(QStringLiteral("en nog %1 andere spelers").arg(namen.size() - MaxGenoemd));
    const QString kop = namen.size() == 1
        ? QStringLiteral("1 speler komt meer dan eens voor in de ratinglijst; de eerste regel is genomen:")
        : QStringLiteral("%1 spelers komen meer dan eens voor in de ratinglijst; de eerste regel is genomen:")
              .arg(namen.size());
    return Melding{kop, regels.join(u'\n')};
}

Melding Slechtekoppelingenmelding(const Koppelingen &koppelingen)
{
    QString regels = koppelingen.slecht.join(u'\n');
    // aantalSlecht may be higher than the number of lines kept in slecht: 25 counted and 10 kept
    // adds "en nog 15 regels".
    if (koppelingen.aantalSlecht > koppelingen.slecht.size())
        regels += QStringLiteral("\n\u2026 en nog %1 regels").arg(koppelingen.aantalSlecht - koppelingen.slecht.size());
    return {QStringLiteral("Niet alle regels van KOPPELINGEN.csv zijn gebruikt"),
            QStringLiteral("Deze regels zijn geen koppeling (naam;relatienummer) en zijn overgeslagen; het bestand "
                           "houdt ze:\n")
                + regels};
}

} // namespace

Rapportage MaakRapportage(Programmatoestand &toestand)
{
    Rapportage rapportage;
    // Without a chosen tournament there is nothing to report on, and no box is shown either.
    if (toestand.Toernooinr <= 0)
        return rapportage;
    if (!toestand.VoorbereidingenOK) {
        rapportage.melding = Melding{QStringLiteral("Onvoldoende gegevens om een rapportage te maken"), {}};
        return rapportage;
    }
    if (!IsBondsratingsoort(toestand.Ratingsoort)) {
        rapportage.melding = Melding{QStringLiteral("Geen bruikbare Ratinglijst gekozen"), {}};
        return rapportage;
    }

    QList<int> zonderDatum;
    for (int r = toestand.Toernooi.Rmin; r <= toestand.Toernooi.Rmax; ++r) {
        // The assignment is meant: a box from LeesRonde is stored and ends the run, an empty
        // result lets the next round be read. Rounds read before the fault stay in the table.
        if ((rapportage.melding = LeesRonde(toestand, r, zonderDatum)))
            return rapportage;
    }

    // Built from the whole table at once, so all rounds have to be read before this.
    const Resultaat<Kruistabel> tabel =
        VulSpelerslijst(toestand.Uitslagenlijst, toestand.Toernooi.Rmin, toestand.Toernooi.Rmax);
    if (!tabel) {
        rapportage.melding = Melding{tabel.reden(), {}, true};
        return rapportage;
    }
    // Must come before the lookup, which works on the state's own player list and its Nspelers,
    // not on tabel.
    NeemKruistabelOver(toestand, *tabel);

    const QString lijst = RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort);
    QSet<QString> spelers;
    for (const TSpeler &speler : tabel->spelers)
        spelers.insert(speler.Naam);
    const Resultaat<Koppelingen> koppelingen = LeesKoppelingen(KoppelingenPad(toestand.ProgramDir), spelers);
    // Links that could not be read do not stop the report: the lookup then gets an empty table of
    // links, and the reason is told in a box below.
    const Opzoekverslag verslag = ZoekBondsnrsEnratings(toestand.Spelerslijst, toestand.Toernooi.Nspelers, lijst,
                                                        koppelingen ? koppelingen->nummers : QHash<QString, QString>());

    rapportage.gemaakt = true;
    // Made after the lookup, from the same player list that the lookup was given.
    rapportage.regels = VulRapportage(toestand.Toernooi, toestand.Regel132, toestand.Spelerslijst);
    // Uses the character from the list entry, as LeesRonde does, so the box names the pages that
    // were really read.
    if (!zonderDatum.isEmpty())
        rapportage.zonderDatum = Zonderdatummelding(zonderDatum, toestand.Toernooienlijst[toestand.Toernooinr].Nr);
    // Either the file as a whole could not be used, or it was read and some of its lines were
    // skipped; one box covers either case.
    if (!koppelingen)
        rapportage.koppelingen =
            Melding{QStringLiteral("De eerder gekozen koppelingen zijn niet gebruikt"), Zin(koppelingen.reden())};
    else if (koppelingen->aantalSlecht > 0)
        rapportage.koppelingen = Slechtekoppelingenmelding(*koppelingen);
    // The reason in lijstreden has its place in this box, so it is told only when a player was not
    // found.
    if (!verslag.nietGevonden.isEmpty())
        rapportage.nietGevonden = Nietgevondenmelding(verslag);
    rapportage.meervoudig = Meervoudigmelding(verslag);
    rapportage.verslag = verslag;
    return rapportage;
}

QList<Rapportfout> Kolomvraag(const Programmatoestand &toestand, const QString &tekst)
{
    // The lines to compare with are made anew from the state, so changes in tekst do not shift the
    // measure.
    return ControleerRapport(tekst, VulRapportage(toestand.Toernooi, toestand.Regel132, toestand.Spelerslijst),
                             toestand.Toernooi.Rmin, toestand.Toernooi.Rmax);
}

Melding Rapportfoutenmelding(const QList<Rapportfout> &fouten)
{
    QStringList regels;
    // The box shows the first MaxFouten faults, the heading counts them all: 13 faults give 10
    // lines and "en nog 3".
    for (const Rapportfout &fout : fouten.mid(0, MaxFouten))
        regels.append(fout.tekst);
    if (fouten.size() > MaxFouten)
        regels.append(QStringLiteral("\u2026 en nog %1").arg(fouten.size() - MaxFouten));
    const QString aantal =
        fouten.size() == 1 ? QStringLiteral("1 fout") : QStringLiteral("%1 fouten").arg(fouten.size());
    return {QStringLiteral("Het rapport bevat ") + aantal, regels.join(u'\n')};
}

Melding SlaRapportOp(const Programmatoestand &toestand, const QString &tekst)
{
    const QString pad = RapportPad(toestand.ProgramDir);
    // Asked before saving, because afterwards the file's presence would no longer tell whether
    // there was an earlier report.
    const bool hadRapport = QFileInfo::exists(pad);
    const Resultaat<void> opgeslagen = BewaarRapport(pad, tekst);
    if (opgeslagen)
        return {QStringLiteral("Rapport opgeslagen: Rapport.txt"), {}};
    // The line about the earlier report appears only if there was one; a first save that fails
    // shows the reason alone.
    return {opgeslagen.reden(),
            hadRapport ? QStringLiteral("Het eerder opgeslagen rapport is onveranderd gebleven.") : QString(), true};
}
