// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rapportagestap.h"

#include "Dubbelnummers.h"
#include "Fidenummerstap.h"
#include "Keuzestappen.h"
#include "ratinglist/Koppelingen.h"
#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Ratingsoort.h"
#include "report/Rapportbestand.h"
#include "report/Rapportregels.h"
#include "report/Rapportsamenstelling.h"
#include "state/Programmatoestand.h"
#include "text/Atomischbestand.h"
#include "text/Bestandsfout.h"
#include "text/Tekst.h"
#include "text/Windowsnamen.h"
#include "webpages/Uitslagenlezer.h"
#include "werkmap/Werkmappen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int MaxGenoemd = 20; // names listed in the not-found box
constexpr int MaxFouten = 10; // faults listed before saving

// The first max of regels, then a line saying how many more there are:
// rest is such a line with %1 for the number, "en nog %1 andere spelers".
QStringList Afgekapt(const QStringList &regels, qsizetype max, const QString &rest)
{
    // mid() stops at the end of a shorter list, so that list comes back whole. With 23 names and a
    // max of 20, twenty lines are followed by one where rest names the other 3.
    QStringList getoond = regels.mid(0, max);
    if (regels.size() > max)
        getoond.append(rest.arg(regels.size() - max));
    return getoond;
}

QStringList IngekorteNamen(const QStringList &namen)
{
    QStringList ingekort;
    for (const QString &naam : namen)
        ingekort.append(Ingekort(naam));
    return ingekort;
}

// Reads round R of the chosen tournament into rondes. A round outside the
// table fails before anything is opened; a page that fails keeps the games
// read before the failure.
Meldingen LeesRonde(const Programmatoestand &toestand, int R, Rondepartijen &rondes, QList<int> &zonderDatum)
{
    // An empty result means that the round was read; MaakRapportage stops at the first round that
    // gives a message.
    const QString kop = QStringLiteral("FOUT in Ronde ") + QString::number(R);
    if (R < 1 || R > MaxNronden)
        return {{kop,
                 QStringLiteral("Ronde %1 bestaat niet: de rondenummers lopen van 1 tot en met %2. "
                                "Kies eerst een begin- en eindronde.")
                     .arg(R)
                     .arg(MaxNronden),
                 true}};
    Rondelezing lezing = LeesUitslagenbestand(toestand.Paginamap, Paginateken(toestand), R);
    // Moved before the failure is looked at, so that the games read so far reach the caller, which
    // puts them in the table.
    rondes[R] = std::move(lezing.partijen);
    if (lezing.fout)
        return {{kop, Zin(lezing.fout->reden), true}};
    // Noted only for a page that was read without a failure. It does not stop the report but
    // becomes one warning for all such rounds together.
    if (!lezing.datumregel)
        zonderDatum.append(R);
    return {};
}

// The rounds rmin..rmax moved into the results table, each in place of what it held.
void BewaarRondes(Uitslagentabel &tabel, Rondepartijen &&rondes, int rmin, int rmax)
{
    // The bounds are clamped because LeesRonde may have failed on a round beyond MaxNronden, and
    // that number is passed here as rmax. The rounds before it are then still stored, and nothing
    // is written outside the table.
    for (int r = std::max(rmin, 1); r <= std::min(rmax, MaxNronden); ++r) {
        QList<Partij> &partijen = rondes[r];
        // Each place of the round is written, also those past the last game, where an empty Partij
        // wipes what was there. If the table held 12 games and the page now gives 10, places 11
        // and 12 become empty; otherwise two old games would stay behind the new ones. Places
        // count from 1, the list from 0.
        for (int k = 1; k <= MaxNuitslagenPerRonde; ++k) {
            Partij partij = k <= partijen.size() ? std::move(partijen[k - 1]) : Partij();
            tabel(r, VlakDatum, k) = std::move(partij.datum);
            tabel(r, VlakWit, k) = std::move(partij.wit);
            tabel(r, VlakZwart, k) = std::move(partij.zwart);
            tabel(r, VlakUitslag, k) = std::move(partij.uitslag);
        }
    }
}

// What step 9 still needs, with the step that gives it: the rounds the
// lists show, which must be rounds of the chosen tournament, and the details.
QStringList Ontbrekend(const Programmatoestand &toestand)
{
    QStringList ontbreekt;
    // HeeftRonde refuses both 0, no choice made, and a round the chosen tournament does not have,
    // so both lead back to the same step.
    if (!HeeftRonde(toestand, toestand.Toernooi.Rmin))
        ontbreekt.append(QStringLiteral("de beginronde kiezen (stap 6)"));
    if (!HeeftRonde(toestand, toestand.Toernooi.Rmax))
        ontbreekt.append(QStringLiteral("de eindronde kiezen (stap 7)"));
    if (!toestand.VoorbereidingenOK)
        ontbreekt.append(QStringLiteral("de toernooigegevens invullen en bevestigen (stap 8)"));
    return ontbreekt;
}

// "a", "a en b", "a, b en c"; delen holds one at least.
QString Opsomming(QStringList delen)
{
    // Taken from the function's own copy. With one part nothing is left to join, and that part is
    // returned as it is.
    const QString laatste = delen.takeLast();
    return delen.isEmpty() ? laatste : delen.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
}

Melding Zonderdatummelding(const QList<int> &rondes, QChar teken)
{
    // The numbers go in the heading and the page names in the text, both in the order of rondes,
    // so the second name belongs to the second number.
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

Melding Nietgevondenmelding(const Opzoekverslag &verslag)
{
    const QStringList &namen = verslag.nietGevonden;
    QStringList regels;
    // Stands above the names, since a list that was not read to its end may be the reason that
    // players are missing.
    if (!verslag.lijstreden.isEmpty())
        regels.append(QStringLiteral("De ratinglijst is niet (helemaal) gelezen: ") + verslag.lijstreden + u'.');
    regels += Afgekapt(IngekorteNamen(namen), MaxGenoemd, QStringLiteral("en nog %1 andere spelers"));
    // The names placed by a link are not among those listed; they are only counted here, with a
    // wording of its own for one player.
    if (verslag.viaKoppeling.size() == 1)
        regels.append(QStringLiteral("1 speler gevonden via een eerder gekozen koppeling"));
    else if (verslag.viaKoppeling.size() > 1)
        regels.append(
            QStringLiteral("%1 spelers gevonden via eerder gekozen koppelingen").arg(verslag.viaKoppeling.size()));
    regels.append(QStringLiteral("Zij staan in het rapport zonder relatienummer, rating en geboortejaar. Zoek ze "
                                 "met \"Spelers zoeken\u2026\", of vul ze in het rapport in."));
    // "Ratingslijst" is the wording directors know from this box.
    return {QString::number(namen.size()) + QStringLiteral(" spelers NIET gevonden in Ratingslijst"),
            regels.join(u'\n'), false, Melding::Vervolg::SpelersZoeken};
}

// The players whose name stands on more than one line and whom no link placed:
// the report took the first line, which may be another person.
std::optional<Melding> Meervoudigmelding(const Opzoekverslag &verslag)
{
    QStringList namen;
    for (const QString &naam : verslag.meervoudig) {
        // A name placed through a link did not get its line by being first in the list, so the
        // heading would be wrong for it. Names in geenRegel are left out for the same reason. When
        // no name remains there is no box.
        if (!verslag.viaKoppeling.contains(naam) && !verslag.geenRegel.contains(naam))
            namen.append(naam);
    }
    if (namen.isEmpty())
        return std::nullopt;
    QStringList regels;
    // Each line gives the number of lines found for the name, "Jansen, P (3 regels)". The count is
    // looked up with the full name; only the name shown is shortened.
    for (const QString &naam : std::as_const(namen))
        regels.append(QStringLiteral("%1 (%2 regels)").arg(Ingekort(naam)).arg(verslag.aantalRegels.value(naam)));
    regels = Afgekapt(regels, MaxGenoemd, QStringLiteral("en nog %1 andere spelers"));
    // Counts namen and not regels, which by now may be cut off and hold one extra line for the
    // rest.
    const QString kop = namen.size() == 1
        ? QStringLiteral("1 speler komt meer dan eens voor in de ratinglijst; de eerste regel is genomen:")
        : QStringLiteral("%1 spelers komen meer dan eens voor in de ratinglijst; de eerste regel is genomen:")
              .arg(namen.size());
    return Melding{kop, regels.join(u'\n'), false, Melding::Vervolg::SpelersZoeken};
}

// The players whose line lost a value to its columns: the director fills it in by hand.
std::optional<Melding> Kolomverliesmelding(const QList<Kolomverlies> &verliezen)
{
    if (verliezen.isEmpty())
        return std::nullopt;
    QStringList regels;
    // A player has one line, however many values he lost; these are joined with "; ". The cut at
    // MaxGenoemd therefore counts players, as its closing line says.
    for (const Kolomverlies &verlies : verliezen)
        regels.append(QStringLiteral("Speler %1 (%2): %3")
                          .arg(verlies.nummer)
                          .arg(Ingekort(verlies.naam), verlies.wat.join(QStringLiteral("; "))));
    regels = Afgekapt(regels, MaxGenoemd, QStringLiteral("en nog %1 andere spelers"));
    // Added after the cut, so that it stays the last line of a long list too.
    regels.append(QStringLiteral("Vul het ontbrekende zo nodig met de hand in het rapport in."));
    const QString kop = verliezen.size() == 1
        ? QStringLiteral("Bij 1 speler past een gegeven niet in zijn kolom:")
        : QStringLiteral("Bij %1 spelers past een gegeven niet in zijn kolom:").arg(verliezen.size());
    return Melding{kop, regels.join(u'\n')};
}

Melding Slechtekoppelingenmelding(const Koppelingen &koppelingen, const QString &bestandsnaam)
{
    QString regels = koppelingen.slecht.join(u'\n');
    // slecht may hold fewer lines than were counted: with 5 lines kept of 8 bad ones, the text
    // ends with "en nog 3 regels".
    if (koppelingen.aantalSlecht > koppelingen.slecht.size())
        regels += QStringLiteral("\n\u2026 en nog %1 regels").arg(koppelingen.aantalSlecht - koppelingen.slecht.size());
    return {QStringLiteral("Niet alle regels van %1 zijn gebruikt").arg(bestandsnaam),
            QStringLiteral("Deze regels zijn geen koppeling (naam;relatienummer) en zijn overgeslagen; het bestand "
                           "houdt ze:\n")
                + regels};
}

} // namespace

// Works in a fixed order: check the choices, read the pages, assemble the report, store it in
// toestand, then gather the messages. The result has a value only when a report was made; messages
// beside a value are warnings. Until the assembly has succeeded toestand.Rapport is not touched,
// so a failure leaves the earlier report in place, although the results table may already hold
// newly read rounds.
Stapuitkomst<Rapportage> MaakRapportage(Programmatoestand &toestand)
{
    Stapuitkomst<Rapportage> uitkomst;
    // Without a tournament there is neither a report nor a message.
    if (toestand.Toernooinr <= 0)
        return uitkomst;
    // The details first, then the kind, as ever; the rounds before any page is read.
    const QStringList ontbreekt = Ontbrekend(toestand);
    // Made once for the two places below that need it. Both call it only when ontbreekt has an
    // entry, as Opsomming requires.
    const auto onvoldoende = [&ontbreekt] {
        return Stapuitkomst<Rapportage>{{},
                                        {{QStringLiteral("Onvoldoende gegevens om een rapportage te maken"),
                                          QStringLiteral("Nog te doen: ") + Opsomming(ontbreekt) + u'.'}}};
    };
    // The box lists everything that is missing, so an absent round is named here too. With the
    // details confirmed, an unusable kind is reported before missing rounds, which come up only
    // once the kind is right.
    if (!toestand.VoorbereidingenOK)
        return onvoldoende();
    if (!HeeftBondslijst(toestand.Ratingsoort))
        return {{}, {{QStringLiteral("Geen bruikbare Ratinglijst gekozen"), {}}}};
    if (!ontbreekt.isEmpty())
        return onvoldoende();

    const int rmin = toestand.Toernooi.Rmin;
    const int rmax = toestand.Toernooi.Rmax;
    // The rounds are gathered apart from the results table, which is written only when a round
    // fails or the assembly is done.
    Rondepartijen rondes{"Rondepartijen"};
    QList<int> zonderDatum;
    for (int r = rmin; r <= rmax; ++r) {
        // Overwritten each round, which loses nothing: the loop goes on only while it is empty.
        uitkomst.meldingen = LeesRonde(toestand, r, rondes, zonderDatum);
        if (uitkomst.meldingen.isEmpty())
            continue;
        // The rounds read, the failing one as far as it got, stay in the table.
        BewaarRondes(toestand.Uitslagenlijst, std::move(rondes), rmin, r);
        // Returns the messages of the failed round without a value; warnings about earlier rounds
        // without a date are dropped with zonderDatum.
        return uitkomst;
    }

    // Only the report's own players' links: the file may hold a great many.
    std::optional<Resultaat<Koppelingen>> koppelingen;
    // Paths and comparison all follow from the chosen kind, so the links and the rating list
    // belong together.
    const QString koppelingenpad = KoppelingenPad(toestand.ProgramDir, toestand.Ratingsoort);
    const Naamvergelijking vergelijking = NaamvergelijkingVan(toestand.Ratingsoort);
    const QString lijst = RatinglijstPad(toestand.ProgramDir, toestand.Ratingsoort);
    Resultaat<Samenstelling> samengesteld = StelRapportSamen(
        toestand.Toernooi, rondes,
        [&koppelingen, &koppelingenpad](const QSet<QString> &namen) {
            // Kept outside the lambda, because the bad lines and the reason of a failure are
            // needed for a message after the assembly. When the file cannot be read the lookup
            // gets an empty table: the report is then made without links instead of being refused.
            koppelingen = LeesKoppelingen(koppelingenpad, namen);
            return *koppelingen ? (*koppelingen)->nummers : QHash<QString, QString>();
        },
        [&lijst, vergelijking](const QSet<QString> &gezocht, const QSet<QString> &nummers) {
            return ZoekSpelersInRatinglijst(lijst, gezocht, nummers, vergelijking);
        },
        IsFidesoort(toestand.Ratingsoort) ? Rapportvorm::Fide : Rapportvorm::Bond);
    // The games are kept only once the report is made from them.
    BewaarRondes(toestand.Uitslagenlijst, std::move(rondes), rmin, rmax);
    // The games were moved out of rondes just above, so nothing from here on may read it. They
    // stay in the results table even when no report came of them.
    if (!samengesteld) {
        uitkomst.meldingen = {{QStringLiteral("Geen rapportage gemaakt"), Zin(samengesteld.reden()), true}};
        return uitkomst;
    }
    toestand.Rapport = std::move(samengesteld->rapport);
    // The count was made with the report's player list; it is copied back so that the chosen
    // tournament agrees with the report.
    toestand.Toernooi.Nspelers = toestand.Rapport.Toernooi.Nspelers;

    // Refers into samengesteld, of which only the rapport part was moved away; the lookup report
    // in it is still whole.
    const Opzoekverslag &verslag = samengesteld->verslag;
    // Made from the stored report, so toestand.Rapport has to be filled first. From here on waarde
    // is set, which the check on lost column values below relies on.
    uitkomst.waarde = Rapportage{VulRapportage(toestand.Rapport), verslag};
    if (!zonderDatum.isEmpty())
        uitkomst.meldingen.append(Zonderdatummelding(zonderDatum, Paginateken(toestand)));
    // Unread when the report has no players: then no link matters.
    if (koppelingen && (!*koppelingen || (*koppelingen)->aantalSlecht > 0)) {
        // The first star opens the optional, the second the result. Either the file was read and
        // some lines were no link, or it could not be read at all and its reason is shown.
        Melding melding = *koppelingen
            ? Slechtekoppelingenmelding(**koppelingen, QFileInfo(koppelingenpad).fileName())
            : Melding{QStringLiteral("De eerder gekozen koppelingen zijn niet gebruikt"), Zin(koppelingen->reden())};
        melding.eenmaal = true; // the same links file would come back at every report
        uitkomst.meldingen.append(melding);
    }
    if (!verslag.nietGevonden.isEmpty())
        uitkomst.meldingen.append(Nietgevondenmelding(verslag));
    if (const std::optional<Melding> meervoudig = Meervoudigmelding(verslag))
        uitkomst.meldingen.append(*meervoudig);
    // Looks at the players in toestand.Rapport, so it must come after the new report is stored;
    // before that it would judge the earlier one.
    uitkomst.meldingen += Dubbelnummermeldingen(toestand);
    if (const std::optional<Melding> kolommen = Kolomverliesmelding(uitkomst.waarde->rapport.verliezen))
        uitkomst.meldingen.append(*kolommen);
    // The same test that chose the report's form above, so this box comes only with a FIDE report.
    if (IsFidesoort(toestand.Ratingsoort)) {
        if (const std::optional<Melding> zonderNummer = ZonderFidenummermelding(toestand.Rapport.Spelers))
            uitkomst.meldingen.append(*zonderNummer);
    }
    return uitkomst;
}

Rapporttekstcontrole ControleerRapporttekst(const Programmatoestand &toestand, const Gemaaktrapport &gemaakt,
                                            const QString &tekst)
{
    // The rounds and the form are those the report was made with, not the ones now chosen in
    // toestand.Toernooi: the user may have picked another round since, and the text would then be
    // checked against rounds it does not hold.
    const Rapportinhoud &rapport = toestand.Rapport;
    QList<Rapportfout> fouten =
        ControleerRapport(tekst, gemaakt.regels, rapport.Toernooi.Rmin, rapport.Toernooi.Rmax, rapport.Vorm);
    if (fouten.isEmpty())
        return {};
    // Built before the next line moves fouten into the result; after that move the list could no
    // longer be counted or shown.
    const Melding vraag = Rapportfoutenmelding(fouten);
    return {std::move(fouten), {vraag}};
}

Melding Rapportfoutenmelding(const QList<Rapportfout> &fouten)
{
    QStringList regels;
    for (const Rapportfout &fout : fouten)
        regels.append(fout.tekst);
    // Thirteen faults give ten lines and "… en nog 3", while the heading still says 13, since it
    // counts fouten.
    regels = Afgekapt(regels, MaxFouten, QStringLiteral("\u2026 en nog %1"));
    const QString aantal =
        fouten.size() == 1 ? QStringLiteral("1 fout") : QStringLiteral("%1 fouten").arg(fouten.size());
    Melding vraag{QStringLiteral("Het rapport bevat ") + aantal, regels.join(u'\n')};
    vraag.knoppen = {QStringLiteral("Toch opslaan"), QStringLiteral("Terug")};
    return vraag;
}

Melding Wijzigingsvraag()
{
    Melding vraag{QStringLiteral("Het rapport is gewijzigd en nog niet opgeslagen."), {}};
    // The order matters: Wijzigingsantwoord reads the answer as a position in this list, 0 for
    // "Opslaan" and 1 for "Niet opslaan".
    vraag.knoppen = {QStringLiteral("Opslaan"), QStringLiteral("Niet opslaan"), QStringLiteral("Annuleren")};
    return vraag;
}

NaWijzigingsvraag Wijzigingsantwoord(int antwoord)
{
    switch (antwoord) {
    case 0: return NaWijzigingsvraag::EerstOpslaan;
    case 1: return NaWijzigingsvraag::Weggooien;
    // Takes in "Annuleren" (2) and any other number. An answer that is not understood thus leaves
    // the changed text open instead of throwing it away.
    default: return NaWijzigingsvraag::Blijven;
    }
}

// Writes the program's own file first and the copy after it. The value is the path of the own
// file, also when only the copy failed; there is no value when the own file was not written, and
// then the copy is not tried.
Stapuitkomst<QString> SlaRapportOp(const Programmatoestand &toestand, const QString &tekst, const QString &kopie)
{
    // The form comes from the report that was made, so choosing another kind afterwards changes
    // neither the file's place nor how it is written.
    const Rapportvorm vorm = toestand.Rapport.Vorm;
    const QString pad = RapportPad(toestand.ProgramDir, vorm);
    if (const Resultaat<void> eigen = KeurEigenBestand(pad); !eigen)
        return {{},
                {{QStringLiteral("Het rapport is niet opgeslagen"),
                  Zin(eigen.reden()) + QStringLiteral(" Haal de koppeling weg en sla het rapport opnieuw op."), true}}};
    // Asked before the write, when it still tells whether an earlier report was there. Only then
    // does a failure say that it was left unchanged.
    const bool hadRapport = QFileInfo::exists(pad);
    if (const Resultaat<void> opgeslagen = BewaarRapport(pad, tekst, vorm); !opgeslagen)
        return {{},
                {{Zin(opgeslagen.reden()),
                  hadRapport ? QStringLiteral("Het eerder opgeslagen rapport is onveranderd gebleven.") : QString(),
                  true}}};
    // The box names the file as a director knows the message, without quotes.
    const QString getoond = QDir::toNativeSeparators(pad);
    // Compared as files and not as text, so a copy path that is another spelling of the own file
    // is not written a second time.
    if (kopie.isEmpty() || QFileInfo(kopie) == QFileInfo(pad))
        return {pad, {{QStringLiteral("Rapport opgeslagen: ") + getoond, {}}}};
    // The own file is already saved here, so its path is returned along with the error, and the
    // message says where the report does stand.
    if (const Resultaat<void> opgeslagen = BewaarRapport(kopie, tekst, vorm); !opgeslagen)
        return {pad, {{Zin(opgeslagen.reden()), QStringLiteral("Het rapport staat wel in ") + getoond + u'.', true}}};
    return {pad,
            {{QStringLiteral("Rapport opgeslagen: ") + QDir::toNativeSeparators(kopie),
              QStringLiteral("Ook opgeslagen als ") + getoond + QStringLiteral(", dat het programma zelf leest.")}}};
}

// Gives three outcomes: no value when the name is refused, the path alone when it can be written
// at once, and the path with a question when something would be replaced. In the last case the
// caller must wait for the answer before it saves.
Stapuitkomst<QString> KeurRapportkopie(const QString &kopie)
{
    const QFileInfo info(kopie);
    // Only the file name itself is judged, not the folders above it.
    if (const std::optional<QString> naam = DoorWindowsGeweigerd({info.fileName()}))
        return {{},
                {{QStringLiteral("Het rapport is niet opgeslagen"),
                  QStringLiteral("Windows staat de naam \"%1\" niet toe (een apparaatnaam zoals CON of NUL, een "
                                 "punt of spatie aan het eind, of een teken als ? of *). Kies een andere naam.")
                      .arg(*naam),
                  true}}};
    // The link is tested separately because exists() follows it and is false when its target is
    // gone. Without that test such a link would pass as a new file and the user would not hear
    // that it is one.
    if (!info.exists() && !info.isSymLink())
        return {kopie, {}};
    Melding vraag{QStringLiteral("%1 bestaat al.").arg(Padtekst(kopie)), QStringLiteral("Wilt u het vervangen?")};
    // The save writes through a link: the file it points to is the one replaced.
    if (info.isSymLink())
        vraag = {QStringLiteral("%1 is een koppeling naar %2.").arg(Padtekst(kopie), Padtekst(info.symLinkTarget())),
                 QStringLiteral("Opslaan vervangt %1. Wilt u dat?").arg(Padtekst(info.symLinkTarget()))};
    vraag.knoppen = {QStringLiteral("Vervangen"), QStringLiteral("Annuleren")};
    return {kopie, {vraag}};
}

QString Rapportbestandsnaam(const QString &toernooinaam, Rapportvorm vorm)
{
    QString naam;
    // Control characters and the characters Windows forbids in a name each become "_", so "Open
    // A/B: 2" gives "Open A_B_ 2". A slash left in would be read as a folder.
    for (const QChar teken : toernooinaam)
        naam += teken.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(teken) ? u'_' : teken;
    // Windows drops blanks and dots at the end of a name.
    while (naam.endsWith(u' ') || naam.endsWith(u'.'))
        naam.chop(1);
    // Takes the blanks off the front; the end was cleared by the loop, which also handles mixed
    // endings such as ". .".
    naam = naam.trimmed();
    // A name of nothing but blanks and dots, such as "...", has been emptied by now and would
    // leave only an extension.
    if (naam.isEmpty())
        naam = QStringLiteral("Rapport");
    // Names of devices on Windows, whatever follows the dot.
    static const QRegularExpression apparaat(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The pattern asks for the whole name or a dot right after the device: "con" becomes "_con"
    // and "NUL.2" becomes "_NUL.2", while "Console" stays as it is.
    if (apparaat.match(naam).hasMatch())
        naam.prepend(u'_');
    // The extension comes last, after the check on device names, because such a name stays
    // reserved with an extension behind it.
    return naam + (vorm == Rapportvorm::Fide ? QStringLiteral(".trf") : QStringLiteral(".txt"));
}
