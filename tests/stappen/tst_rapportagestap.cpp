// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Step 9 and the save through the step functions: its checks, its failures
// with their reasons, and what it leaves in the program state.

#include "Hulp.h"
#include "Paginabouwer.h"
#include "Schijfgrenzen.h"
#include "Testbestanden.h"
#include "Testtoernooien.h"
#include "report/Rapportregels.h"
#include "stappen/Keuzestappen.h"
#include "stappen/Rapportagestap.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsfout.h"
#include "webpages/Uitslagenlezer.h"
#include "werkmap/Werkmappen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Drives the report step and the save from a prepared Programmatoestand, with real files in
// temporary folders. The report tests mostly call Voorbereid, change the few fields at issue, run
// MaakRapportage and then look at the returned value, the boxes and what is left in the state. The
// checks before saving work on the made lines and text, without touching the disk. The save tests
// need little more than ProgramDir: they hand a text to SlaRapportOp and compare the bytes that
// end up in the folder.
Q_DECLARE_METATYPE(Rapportvorm)

namespace {

// The not-found box's last line: what becomes of those players, and what the director can do.
const QString WatNu = u"Zij staan in het rapport zonder relatienummer, rating en geboortejaar. Zoek ze met "
                      "\"Spelers zoeken\u2026\", of vul ze in het rapport in."_qs;

// RR_VOORBEELD has to be a string literal, as QStringLiteral takes nothing else. Tests that change
// a sample page first copy the folder, so the sample itself stays as it is for the others.
const QString Fixture = QStringLiteral(RR_VOORBEELD);

// The state as the steps before the report leave it: the sample folder with
// tournaments numbered 2 and 3, the second of them chosen, its details confirmed.
void Voorbereid(Programmatoestand &t, const QString &programDir, const QString &paginas)
{
    // Toernooienlijst is filled from index 1, and Toernooinr is such an index, not the number in
    // the page names. Entry 2 carries '3', so the pages read for it are C3R1Uitslagen.htm and
    // further.
    t.ProgramDir = programDir;
    t.Paginamap = paginas;
    t.Ratingsoort = u'K';
    t.Ntoernooien = 2;
    t.Toernooienlijst[1] = TToernooi{u'2', u"Voorjaarscompetitie 2024"_qs, {}, {}, {}, {}, {}, {}, {}, 1, 3, 0};
    t.Toernooienlijst[2] = TToernooi{u'3', u"Snelschaak Open"_qs, {}, {}, {}, {}, {}, {}, {}, 1, 3, 0};
    t.Toernooinr = 2;
    // Two sets of rounds are at work: Rmax of the list entry says how many rounds the tournament
    // has, while Rmin and Rmax here are the rounds chosen for the report. A test that wants a
    // round past 3 must raise both, or the step counts the last round as not chosen.
    t.Toernooi = TToernooi{u'2',
                           u"Snelschaak Open"_qs,
                           u"Utrecht"_qs,
                           u"NED"_qs,
                           u"2024/03/12"_qs,
                           u"2024/03/26"_qs,
                           u"Zwitsers"_qs,
                           u"P. Scheids"_qs,
                           u"15 min + 5 s"_qs,
                           1,
                           3,
                           0};
    // Stands for the confirmation of step 8; when it is false, MaakRapportage asks for that step
    // and makes no report.
    t.VoorbereidingenOK = true;
}

// The box of meldingen whose first line begins with begin; an empty one when there is none.
Melding Box(const Meldingen &meldingen, const QString &begin)
{
    for (const Melding &melding : meldingen)
        if (melding.tekst.startsWith(begin))
            return melding;
    // An empty Melding lets a caller compare its text straight away: a missing box shows up as a
    // failed comparison, and a box that must be absent is tested with tekst.isEmpty().
    return {};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with _data behind its
// name supplies the rows for the slot without it, so such a pair must be renamed together.
// m_programDir is shared by the tests that can do with the sample list; a test that needs another
// list, or saves a report, makes a program folder of its own.
class TstRapportagestap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programDir;

private Q_SLOTS:
    // Runs once, before the first test. Voorbereid chooses kind K, whose list is
    // LIJSTEN/KLASSIEK.csv, so that is the one list the shared folder needs.
    void initTestCase()
    {
        HULP(Maak(m_programDir.path(),
                  {{u"DATA/"_qs, {}},
                   {u"LIJSTEN/KLASSIEK.csv"_qs, InhoudVanBestand(Fixture + u"/LIJSTEN/KLASSIEK.csv"_qs)}}));
    }

    // The first five columns replace what Voorbereid put in the state, the last three are what
    // must come out. An empty melding stands for no text at all in the first box, which is also
    // what an empty list of boxes gives.
    void controles_data()
    {
        QTest::addColumn<int>("toernooinr");
        QTest::addColumn<bool>("voorbereid");
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<int>("rmin");
        QTest::addColumn<int>("rmax");
        QTest::addColumn<bool>("gemaakt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("toelichting");
        // Nothing is confirmed here either, yet no box asks for step 8: a missing tournament ends
        // the step silently before the other checks speak.
        QTest::newRow("no tournament") << 0 << false << QChar(u'F') << 1 << 3 << false << QString() << QString();
        const QString onvoldoende = u"Onvoldoende gegevens om een rapportage te maken"_qs;
        QTest::newRow("details not confirmed")
            << 2 << false << QChar(u'K') << 1 << 3 << false << onvoldoende
            << u"Nog te doen: de toernooigegevens invullen en bevestigen (stap 8)."_qs;
        QTest::newRow("an unknown kind") << 2 << true << QChar(u'?') << 1 << 3 << false
                                         << u"Geen bruikbare Ratinglijst gekozen"_qs << QString();
        QTest::newRow("no kind chosen") << 2 << true << QChar() << 1 << 3 << false
                                        << u"Geen bruikbare Ratinglijst gekozen"_qs << QString();
        // A round of 0 means not chosen. The steps still to do are gathered into one sentence,
        // joined by "en", instead of a box for each.
        QTest::newRow("no round chosen")
            << 2 << true << QChar(u'R') << 0 << 0 << false << onvoldoende
            << u"Nog te doen: de beginronde kiezen (stap 6) en de eindronde kiezen (stap 7)."_qs;
        // Round 9 is past the 5 that controles() gives the tournament, so it counts as not chosen
        // and not as a missing page. Beginning at round 2 is fine, so step 6 is not named.
        QTest::newRow("a last round the tournament does not have, nothing confirmed")
            << 2 << false << QChar(u'R') << 2 << 9 << false << onvoldoende
            << u"Nog te doen: de eindronde kiezen (stap 7) en de toernooigegevens invullen en bevestigen (stap 8)."_qs;
        // Of rounds 2 to 5 the sample has pages for 2 and 3, so round 4 is the first to fail, and
        // round 5 is not mentioned.
        QTest::newRow("round without page") << 2 << true << QChar(u'S') << 2 << 5 << false << u"FOUT in Ronde 4"_qs
                                            << QStringLiteral("De pagina C3R4Uitslagen.htm ontbreekt in de map %1.")
                                                   .arg(Padtekst(Fixture + u"/webpaginas"_qs));
        // Rounds 3 to 1 are not refused: a report is made and the first box has no text.
        QTest::newRow("first round after the last")
            << 2 << true << QChar(u'K') << 3 << 1 << true << QString() << QString();
    }
    void controles()
    {
        QFETCH(int, toernooinr);
        QFETCH(bool, voorbereid);
        QFETCH(QChar, soort);
        QFETCH(int, rmin);
        QFETCH(int, rmax);
        QFETCH(bool, gemaakt);
        QFETCH(QString, melding);
        QFETCH(QString, toelichting);
        Programmatoestand t;
        // Must come before the assignments below, since it sets the same fields and would undo the
        // row's values.
        Voorbereid(t, m_programDir.path(), Fixture + u"/webpaginas"_qs);
        t.Toernooienlijst[2].Rmax = 5; // as the scan found them; the sample folder has the pages of three
        t.Toernooinr = toernooinr;
        t.VoorbereidingenOK = voorbereid;
        t.Ratingsoort = soort;
        t.Toernooi.Rmin = rmin;
        t.Toernooi.Rmax = rmax;
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        QCOMPARE(r.waarde.has_value(), gemaakt);
        // value(0) gives an empty Melding when there are no boxes, so the rows that expect silence
        // need no branch of their own.
        QCOMPARE(r.meldingen.value(0).tekst, melding);
        QCOMPARE(r.meldingen.value(0).toelichting, toelichting);
        // Regel132 serves as the mark of a filled report in the state: a refused or failed step
        // must leave it empty.
        QCOMPARE(t.Rapport.Regel132.isEmpty(), !gemaakt);
    }

    // Rounds read before a failing round stay read; the report is not made.
    void mislukteRondeHoudtEerdereRondes()
    {
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), Fixture + u"/webpaginas"_qs);
        t.Toernooienlijst[2].Rmax = 5; // as the scan found them; the sample folder has the pages of three
        t.Toernooi.Rmax = 5;
        // Comparing the whole list also shows that a failed round yields a single box: nothing is
        // said about players not found, as there is no report to find them for.
        QCOMPARE(MaakRapportage(t).meldingen,
                 (Meldingen{{u"FOUT in Ronde 4"_qs,
                             QStringLiteral("De pagina C3R4Uitslagen.htm ontbreekt in de map %1.")
                                 .arg(Padtekst(Fixture + u"/webpaginas"_qs)),
                             true}}));
        // The arguments are round, column and row. Round 3 stays in the table although round 4
        // failed, while Nspelers is still 0: reading a round does not by itself number its
        // players.
        QCOMPARE(t.Uitslagenlijst(3, VlakWit, 1), u"De Wit, Jan"_qs);
        QCOMPARE(t.Toernooi.Nspelers, 0);
    }

    // A row with one player (the pairing program's bye) numbers nobody and
    // gives no entry, yet the results table keeps who had it, in which round
    // and with which result.
    void rijMetEenSpeler()
    {
        QTemporaryDir paginas;
        // The second row is written out by hand because Spelregel takes two players. Its white
        // cell links to a player, while its black cell holds the bare word Bye without a link.
        HULP(Maak(paginas.path(),
                  {{Uitslagenbestandsnaam(u'3', 1),
                    Pagina::Uitslagen(Pagina::Spelregel("Jan de Wit", "Els Bos", "1-0")
                                      + "<tr><td>2</td><td><a href=\"C3Sp9.htm\">Piet Hein</a></td><td>Bye</td>"
                                        "<td align=\"center\">1-0</td></tr>\r\n")}}));
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), paginas.path());
        t.Toernooi.Rmin = t.Toernooi.Rmax = 1;
        QVERIFY(MaakRapportage(t).waarde.has_value());
        // The page names three people, but only the two who played each other are counted.
        QCOMPARE(t.Toernooi.Nspelers, 2);
        for (const TSpeler &speler : std::as_const(t.Rapport.Spelers))
            QVERIFY2(speler.Naam != u"Hein, Piet"_qs, "a bye made a player line");
        // The bye is the second row of round 1 and keeps that row number in the table. Its black
        // field is empty, which sets it apart from a game, while the result and date are filled as
        // for a game.
        QCOMPARE(t.Uitslagenlijst(1, VlakWit, 2), u"Hein, Piet"_qs);
        QCOMPARE(t.Uitslagenlijst(1, VlakZwart, 2), QString());
        QCOMPARE(t.Uitslagenlijst(1, VlakUitslag, 2), u"1-0"_qs);
        QCOMPARE(t.Uitslagenlijst(1, VlakDatum, 2), u"24/03/12"_qs);
    }

    // Another tournament keeps the chosen rounds it has; a round it lacks is
    // no longer chosen, and step 9 asks for it instead of reporting other rounds.
    void andereToernooiZonderDeRondes()
    {
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), Fixture + u"/webpaginas"_qs);
        t.Toernooienlijst[1].Rmax = 2;
        t.Toernooi.Rmin = 2;
        t.Toernooi.Rmax = 3;
        // The second argument counts from 0, as a position in a list on the screen does, while
        // Toernooienlijst starts at 1: position 0 gives entry 1, the tournament whose Rmax was
        // just set to 2.
        const Rondekeuze keuze = KiesToernooi(t, 0, u"Voorjaarscompetitie 2024"_qs);
        QCOMPARE(keuze.rondes, (QList<int>{1, 2}));
        // The earlier choice was rounds 2 to 3. Round 2 exists in the new tournament and stays
        // chosen; round 3 does not, so the last round comes back empty instead of being lowered to
        // 2.
        QCOMPARE(keuze.beginronde, std::optional<int>(2));
        QCOMPARE(keuze.eindronde, std::optional<int>());
        // Only step 7 is asked for, so the confirmation of step 8 and the first round have both
        // outlived the change of tournament.
        QCOMPARE(MaakRapportage(t).meldingen,
                 (Meldingen{{u"Onvoldoende gegevens om een rapportage te maken"_qs,
                             u"Nog te doen: de eindronde kiezen (stap 7)."_qs}}));
        QCOMPARE(t.Rapport.Regel132, QString());

        // No round is stored as 0, the same value with which controles() has the step ask for a
        // round. Clearing gives no box by itself; the director hears of it at step 9.
        QVERIFY(KiesEindronde(t, std::nullopt).isEmpty()); // typed text that is no round
        QCOMPARE(t.Toernooi.Rmax, 0);
        QVERIFY(KiesEindronde(t, 2).isEmpty());
        KiesBeginronde(t, std::nullopt);
        QCOMPARE(t.Toernooi.Rmin, 0);
    }

    // Tests both sides of the limit of 200 players: round 7 alone fills the report exactly, and
    // adding round 6 goes past it.
    void teVeelSpelers()
    {
        QTemporaryDir paginas;
        QByteArray honderd;
        // All names differ, so 100 games give 2 x 100 = 200 players.
        for (int k = 1; k <= 100; ++k)
            honderd += Pagina::Spelregel("W " + QByteArray::number(k), "Z " + QByteArray::number(k), "1-0");
        // Round 6 is the sample's first page under another name. Its players are not among the W
        // and Z names, so together the two rounds have more than 200.
        HULP(Maak(paginas.path(),
                  {{Uitslagenbestandsnaam(u'3', 7), Pagina::Uitslagen(honderd)},
                   {Uitslagenbestandsnaam(u'3', 6), InhoudVanBestand(Fixture + u"/webpaginas/C3R1Uitslagen.htm"_qs)}}));
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), paginas.path());
        t.Toernooienlijst[2].Rmax = 7;
        t.Toernooi.Rmin = t.Toernooi.Rmax = 7;
        QVERIFY(MaakRapportage(t).waarde.has_value());
        QCOMPARE(t.Toernooi.Nspelers, 200);

        // The same state is used again, so the step also has to cope with the results and the
        // numbering of its own earlier run.
        t.Toernooi.Rmin = 6;
        const Stapuitkomst<Rapportage> teVeel = MaakRapportage(t);
        QVERIFY(!teVeel.waarde.has_value());
        QCOMPARE(
            teVeel.meldingen,
            (Meldingen{{u"Geen rapportage gemaakt"_qs,
                        u"De gekozen ronden hebben meer dan 200 spelers, en een rapport heeft er plaats voor 200."_qs,
                        true}}));
        // This is still the number from the run that succeeded: the refused run does not leave a
        // count above the limit in the state.
        QCOMPARE(t.Toernooi.Nspelers, 200);
    }

    // A page without a date line is no failure, but the director hears of it.
    void paginaZonderDatumregel()
    {
        QTemporaryDir paginas;
        HULP(KopieerMap(Fixture + u"/webpaginas"_qs, paginas.path()));
        // Has to follow the copying, as it writes over the sample's page for round 2. Rounds 1 and
        // 3 keep their games, so there is still something to report.
        HULP(Maak(paginas.path(),
                  {{u"C3R2Uitslagen.htm"_qs, "<html><body>Deze pagina bestaat niet</body></html>\r\n"}}));
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), paginas.path());
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        QVERIFY(r.waarde.has_value());
        // The box is looked up by its first words, not by position, so the test does not depend on
        // which other boxes the step gives.
        const Melding zonderDatum = Box(r.meldingen, u"Let op"_qs);
        QCOMPARE(zonderDatum.tekst, u"Let op: geen partijen gelezen in ronde 2"_qs);
        QVERIFY2(zonderDatum.toelichting.startsWith(u"C3R2Uitslagen.htm heeft geen regel met \"gespeeld op\""),
                 qPrintable(zonderDatum.toelichting));
    }

    // The lookup's failures count the players as not found and say why.
    void lijstNietTeLezen_data()
    {
        // The reasons are patterns: %1 stands for the path of the list, which is not known until
        // the test has made its folder.
        QTest::addColumn<QByteArray>("lijst"); // empty: no list file at all
        QTest::addColumn<QString>("reden");
        QTest::newRow("no list") << QByteArray() << u"\"%1\" bestaat niet"_qs;
        // 70000 characters without a line end form one line, which is past the bound of 65536.
        QTest::newRow("a line beyond the bound")
            << QByteArray(70000, 'x') << u"KLASSIEK.csv: een regel is langer dan 65536 tekens"_qs;
    }
    void lijstNietTeLezen()
    {
        QFETCH(QByteArray, lijst);
        QFETCH(QString, reden);
        QTemporaryDir programDir;
        HULP(Maak(programDir.path(), {{u"LIJSTEN/"_qs, {}}, {u"DATA/"_qs, {}}}));
        if (!lijst.isEmpty())
            HULP(Maak(programDir.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, lijst}}));
        Programmatoestand t;
        Voorbereid(t, programDir.path(), Fixture + u"/webpaginas"_qs);
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        QVERIFY(r.waarde.has_value());
        // All 8 players of the sample pages count as not found. An unreadable list does not stop
        // the report; it leaves those fields empty.
        QCOMPARE(r.waarde->verslag.nietGevonden.size(), 8);
        const Melding nietGevonden = Box(r.meldingen, u"8 spelers"_qs);
        QCOMPARE(nietGevonden.tekst, u"8 spelers NIET gevonden in Ratingslijst"_qs);
        // section with -1 takes the last line, so the test holds whatever number of names stands
        // above it.
        QCOMPARE(nietGevonden.toelichting.section(u'\n', -1), WatNu);
        const QString pad = QDir::toNativeSeparators(LijstenMap(programDir.path()) + u"/KLASSIEK.csv"_qs);
        // The reason comes before the names. The row with the long line has no %1 in its reason;
        // arg then gives the text back unchanged apart from a warning in the test's output, so one
        // comparison serves both rows.
        QCOMPARE(nietGevonden.toelichting.section(u'\n', 0, 0),
                 u"De ratinglijst is niet (helemaal) gelezen: "_qs + reden.arg(pad) + u'.');
    }

    // The box lists at most 20 names, each cut short; the report keeps them whole.
    void nietGevondenOpsomming()
    {
        QTemporaryDir paginas;
        QByteArray spellen;
        // Eleven games give 22 players, two more than the box lists. The first white name gets
        // 100000 letters to reach the cutting of names as well; the others get three.
        for (int k = 1; k <= 11; ++k)
            spellen += Pagina::Spelregel("Wit " + QByteArray(k == 1 ? 100000 : 3, 'a') + QByteArray::number(k),
                                         "Zwart " + QByteArray::number(k), "1-0");
        HULP(Maak(paginas.path(), {{Uitslagenbestandsnaam(u'3', 1), Pagina::Uitslagen(spellen)}}));
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), paginas.path());
        t.Toernooi.Rmax = 1;
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        const QStringList regels = Box(r.meldingen, u"22 spelers"_qs).toelichting.split(u'\n');
        // 20 names, one line for the 2 that are left over and the closing advice make 22 lines.
        // Index 20 is therefore the line with the count, right after the last name.
        QCOMPARE(regels.size(), 22);
        QCOMPARE(regels.first().size(), 60);
        QVERIFY(regels.first().endsWith(u'\u2026'));
        QCOMPARE(regels[20], u"en nog 2 andere spelers"_qs);
        QCOMPARE(regels.last(), WatNu);
        // The report keeps its columns: the name is cut, and the box after the step says so.
        QCOMPARE(VulRapportage(t.Rapport).regels[13].size(), 101);
        const Melding kolommen = Box(r.meldingen, u"Bij 1 speler past een gegeven niet in zijn kolom:"_qs);
        QVERIFY2(kolommen.toelichting.contains(u"aaaaaa"_qs), qPrintable(kolommen.toelichting));
        QVERIFY(kolommen.toelichting.contains(u"\u2026): de naam is ingekort tot 33 tekens\n"_qs));
        QVERIFY(kolommen.toelichting.endsWith(u"Vul het ontbrekende zo nodig met de hand in het rapport in."_qs));
    }

    // Every player whose line could not hold a value in its columns is named
    // in one box after the step, for the director to fill in by hand.
    void kolomverliezen()
    {
        QTemporaryDir paginas;
        const QByteArray langeNaam = "Heuvel-Groot Schipperen, Anna-Marie Josephina Maria"; // 51 characters
        QByteArray spellen = Pagina::Spelregel(langeNaam, "De Wit, Jan", "1-0")
            + Pagina::Spelregel("Bos, Els", "Zola, \xc3\x89mile", "0-1");
        HULP(Maak(paginas.path(), {{Uitslagenbestandsnaam(u'3', 1), Pagina::Uitslagen(spellen)}}));
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), paginas.path());
        t.Toernooi.Rmax = 1;
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        QVERIFY(r.waarde.has_value());
        const QList<Kolomverlies> verliezen = r.waarde->rapport.verliezen;
        // None of these four names comes from the sample, yet one loss is counted: it is about a
        // value that does not fit its columns.
        QCOMPARE(verliezen.size(), 1);
        // Turning a name round adds a comma: "Els Bos", 7 characters, becomes "Bos, Els", 8. In
        // the same way 51 becomes 52 here, and the loss keeps that whole name although the report
        // line has 33 characters for it.
        QCOMPARE(verliezen.front().naam.size(), langeNaam.size() + 1); // as the pages' names are put: "Last, First"
        const Melding box = Box(r.meldingen, u"Bij 1 speler past een gegeven niet in zijn kolom:"_qs);
        QCOMPARE(box.toelichting,
                 u"Speler %1 (%2): de naam is ingekort tot 33 tekens\nVul het ontbrekende zo nodig met de hand in "
                 "het rapport in."_qs.arg(verliezen.front().nummer)
                     .arg(verliezen.front().naam));
        // From index 13 on come the player lines. The one with the cut name must be as wide as the
        // rest, because the report is read by column.
        for (const QString &regel : VulRapportage(t.Rapport).regels.mid(13))
            QCOMPARE(regel.size(), 101);
    }

    // With a FIDE kind the report's names are compared folded, as FIDE writes
    // them in ASCII with its particles in front; a found player gets his sex,
    // title and federation too. The national links play no part, and one box
    // names the players without a FIDE number.
    void fideOpzoeking()
    {
        QTemporaryDir programDir;
        // The list holds the same people in another spelling: "Mueller, Zoe" for Müller, Zoë and
        // "Wit, Jan de" for De Wit, Jan. Bos, Els is in it twice. The link gives Ko Kok the number
        // 1000002, which does exist in this list, so he would be found if links were used for a
        // FIDE kind.
        HULP(Maak(programDir.path(),
                  {{u"DATA/"_qs, {}},
                   {u"LIJSTEN/FIDE-RAPID.csv"_qs,
                    "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n"
                    "1000001;Mueller, Zoe;WFM;GER;2105;9;1995;V\r\n"
                    "1000002;Wit, Jan de;;NED;1843;;1971;M\r\n"
                    "1000003;Bos, Els;;NED;1500;;2000;V\r\n"
                    "1000004;Bos, Els;;BEL;1400;;1990;V\r\n"},
                   {u"LIJSTEN/KOPPELINGEN.csv"_qs, "Kok, Ko;1000002\n"}}));
        QTemporaryDir paginas;
        HULP(Maak(paginas.path(),
                  {{Uitslagenbestandsnaam(u'3', 1),
                    Pagina::Uitslagen(Pagina::Spelregel("Zo\xeb M\xfcller", "Jan de Wit", "1-0")
                                      + Pagina::Spelregel("Els Bos", "Ko Kok", "0-1"))}}));
        Programmatoestand t;
        Voorbereid(t, programDir.path(), paginas.path());
        // Kind Q is looked up in FIDE-RAPID.csv instead of the KLASSIEK.csv that goes with
        // Voorbereid's K.
        t.Ratingsoort = u'Q';
        t.Toernooi.Rmax = 1;
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        QVERIFY(r.waarde);
        QCOMPARE(t.Rapport.Spelers.size(), 4);
        // Collects the looked-up fields of one player; a name that is not in the report gives an
        // empty list, which fails the comparison.
        const auto gegevens = [&t](const QString &naam) {
            for (const TSpeler &s : std::as_const(t.Rapport.Spelers))
                if (s.Naam == naam)
                    return QStringList{s.ID, s.Rating, s.GebJaar, s.Geslacht, s.Titel, s.Federatie};
            return QStringList{};
        };
        // The list's V and M come out as w and m, the letters the report uses. An empty title, as
        // De Wit has, stays empty.
        QCOMPARE(gegevens(u"M\u00fcller, Zo\u00eb"_qs),
                 (QStringList{u"1000001"_qs, u"2105"_qs, u"1995"_qs, u"w"_qs, u"WFM"_qs, u"GER"_qs}));
        QCOMPARE(gegevens(u"De Wit, Jan"_qs),
                 (QStringList{u"1000002"_qs, u"1843"_qs, u"1971"_qs, u"m"_qs, {}, u"NED"_qs}));
        // Two players bear this name. Number 1000003 is filled in, and the name also goes into
        // meervoudig, so that the doubt about it is not lost.
        QCOMPARE(gegevens(u"Bos, Els"_qs).first(), u"1000003"_qs);
        QCOMPARE(r.waarde->verslag.meervoudig, QStringList{u"Bos, Els"_qs});
        QCOMPARE(r.waarde->verslag.nietGevonden, QStringList{u"Kok, Ko"_qs});
        QVERIFY(Box(r.meldingen, u"Niet alle regels"_qs).tekst.isEmpty());
        const Melding zonderNummer = Box(r.meldingen, u"1 speler heeft geen FIDE-nummer"_qs);
        QCOMPARE(zonderNummer.toelichting.split(u'\n').first(), u"Kok, Ko"_qs);
        // Carries the follow-up the box offers: searching for the players it names.
        QCOMPARE(zonderNummer.vervolg, Melding::Vervolg::SpelersZoeken);
    }

    // Remembered links: the box says how many players they placed; bad lines
    // are named, the first hundred of them, and the rest counted.
    void koppelingen_data()
    {
        // slecht is how many bad lines the file gets, genoemd how many of them the box must name.
        QTest::addColumn<int>("slecht");
        QTest::addColumn<int>("genoemd");
        QTest::addColumn<QString>("slot"); // the box's last line
        QTest::newRow("one bad line") << 1 << 1 << u"regel 2: geen naam, \";\" en relatienummer"_qs;
        QTest::newRow("a hundred") << 100 << 100 << u"regel 101: geen naam, \";\" en relatienummer"_qs;
        QTest::newRow("more than a hundred") << 150 << 100 << u"\u2026 en nog 50 regels"_qs;
    }
    void koppelingen()
    {
        QFETCH(int, slecht);
        QFETCH(int, genoemd);
        QFETCH(QString, slot);
        QTemporaryDir programDir;
        HULP(Maak(programDir.path(),
                  {{u"DATA/"_qs, {}},
                   {u"LIJSTEN/KLASSIEK.csv"_qs, InhoudVanBestand(Fixture + u"/LIJSTEN/KLASSIEK.csv"_qs)},
                   {u"LIJSTEN/KOPPELINGEN.csv"_qs,
                    "Maria Smit, Anna;8789012\n" + QByteArray("kapotte regel\n").repeated(slecht)}}));
        QTemporaryDir paginas;
        HULP(KopieerMap(Fixture + u"/webpaginas"_qs, paginas.path()));
        // A fourth round is added to the sample's three for the sake of Ko Kok, who is in no list
        // and has no link, so that the box has a player to name.
        HULP(Maak(paginas.path(),
                  {{u"C3R4Uitslagen.htm"_qs, Pagina::Uitslagen(Pagina::Spelregel("Ko Kok", "Jan de Wit", "0-1"))}}));
        Programmatoestand t;
        Voorbereid(t, programDir.path(), paginas.path());
        // The list entry and the choice both go to 4: the first makes round 4 exist for the step,
        // the second puts it in the report.
        t.Toernooienlijst[2].Rmax = t.Toernooi.Rmax = 4;
        const Stapuitkomst<Rapportage> r = MaakRapportage(t);
        QVERIFY(r.waarde);
        QCOMPARE(r.waarde->verslag.nietGevonden, QStringList{u"Kok, Ko"_qs});
        QCOMPARE(Box(r.meldingen, u"1 spelers"_qs).toelichting,
                 u"Kok, Ko\n1 speler gevonden via een eerder gekozen koppeling\n"_qs + WatNu);
        const Melding koppelingen = Box(r.meldingen, u"Niet alle regels"_qs);
        QCOMPARE(koppelingen.tekst, u"Niet alle regels van KOPPELINGEN.csv zijn gebruikt"_qs);
        QVERIFY(koppelingen.eenmaal);
        const QStringList regels = koppelingen.toelichting.split(u'\n');
        // The pattern needs a number and a colon after "regel", so the closing line with the count
        // of the rest is not taken for a named line.
        QCOMPARE(regels.filter(QRegularExpression(u"^regel \\d+: "_qs)).size(), genoemd);
        QCOMPARE(regels.last(), slot);
    }

    // Before saving: the report as made passes; a fault names the tournament's own
    // round, and the question offers to save all the same or go back to it.
    void rapportcontrole()
    {
        Programmatoestand t;
        Voorbereid(t, m_programDir.path(), Fixture + u"/webpaginas"_qs);
        // Starting at round 2 makes the report's first round differ from the tournament's: the
        // fault below must speak of round 2, not of round 1.
        t.Toernooi.Rmin = 2;
        // The optional has to stay alive in a variable, since gemaakt below refers into it.
        const std::optional<Rapportage> rapportage = MaakRapportage(t).waarde;
        QVERIFY(rapportage.has_value());
        const Gemaaktrapport &gemaakt = rapportage->rapport;
        // The text is the lines put together and nothing else, so an edited text can be built from
        // edited lines with the same function.
        QCOMPARE(gemaakt.tekst, Rapporttekst(gemaakt.regels));
        const Rapporttekstcontrole goed = ControleerRapporttekst(t, gemaakt, gemaakt.tekst);
        QVERIFY(goed.fouten.isEmpty());
        QCOMPARE(goed.meldingen, Meldingen());
        QStringList bewerkt = gemaakt.regels;
        // Index 98 is column 99, inside the first game's block of ten columns, 92 to 101. Player 2
        // already has a win in this game, so a second 1 makes the two lines contradict each other.
        bewerkt[13][98] = u'1'; // player 1, first seen in round 2, claims the game he lost there
        const QList<Rapportfout> fouten{
            {14, 92, 10, u"Speler 1 (Bos, Els), ronde 2: wint van speler 2, maar speler 2 wint ook van speler 1."_qs}};
        const Rapporttekstcontrole fout = ControleerRapporttekst(t, gemaakt, Rapporttekst(bewerkt));
        QCOMPARE(fout.fouten, fouten);
        QCOMPARE(fout.meldingen, Meldingen{Rapportfoutenmelding(fouten)});
        QCOMPARE(fout.meldingen.front().knoppen, (QStringList{u"Toch opslaan"_qs, u"Terug"_qs}));
    }

    // Unsaved edits: save, throw away, or (also on closing the box) leave all as it was.
    void wijzigingsvraag()
    {
        const Melding vraag = Wijzigingsvraag();
        QCOMPARE(vraag.tekst, u"Het rapport is gewijzigd en nog niet opgeslagen."_qs);
        QCOMPARE(vraag.knoppen, (QStringList{u"Opslaan"_qs, u"Niet opslaan"_qs, u"Annuleren"_qs}));
        // The answer is the position of the button in knoppen, so the order of the buttons and
        // this mapping must change together. -1 falls to staying, so that closing the box loses no
        // edits.
        QCOMPARE(Wijzigingsantwoord(0), NaWijzigingsvraag::EerstOpslaan);
        QCOMPARE(Wijzigingsantwoord(1), NaWijzigingsvraag::Weggooien);
        QCOMPARE(Wijzigingsantwoord(2), NaWijzigingsvraag::Blijven);
        QCOMPARE(Wijzigingsantwoord(-1), NaWijzigingsvraag::Blijven); // the box closed
    }

    // The box shows at most ten faults. Twelve give ten lines and one line counting the other 2,
    // so 11 in all, while the heading keeps the full number.
    void foutenmelding_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("regels");
        QTest::addColumn<QString>("laatste");
        QTest::newRow("one") << 1 << u"Het rapport bevat 1 fout"_qs << 1 << u"fout 1"_qs;
        QTest::newRow("ten, all shown") << 10 << u"Het rapport bevat 10 fouten"_qs << 10 << u"fout 10"_qs;
        QTest::newRow("twelve, ten shown") << 12 << u"Het rapport bevat 12 fouten"_qs << 11 << u"\u2026 en nog 2"_qs;
    }
    void foutenmelding()
    {
        QFETCH(int, aantal);
        QFETCH(QString, tekst);
        QFETCH(int, regels);
        QFETCH(QString, laatste);
        QList<Rapportfout> fouten;
        // The texts are numbered, so the first and last line show that the faults keep their
        // order.
        for (int i = 1; i <= aantal; ++i)
            fouten.append({i, 1, 3, QStringLiteral("fout %1").arg(i)});
        const Melding melding = Rapportfoutenmelding(fouten);
        QCOMPARE(melding.tekst, tekst);
        const QStringList toelichting = melding.toelichting.split(u'\n');
        QCOMPARE(toelichting.size(), regels);
        QCOMPARE(toelichting.first(), u"fout 1"_qs);
        QCOMPARE(toelichting.last(), laatste);
        // The box is a question and not a failure: the director may still save the report.
        QVERIFY(!melding.fout);
    }

    // The text has bare line feeds in memory and gets a carriage return before each one in the
    // file. The value returned is the path in DATA, and the box shows that path with the system's
    // own separators.
    void opslaan()
    {
        QTemporaryDir programDir;
        HULP(Maak(programDir.path(), {{u"DATA/"_qs, {}}}));
        Programmatoestand t;
        t.ProgramDir = programDir.path();
        const Stapuitkomst<QString> opslag = SlaRapportOp(t, u"012 Toernooi\n"_qs);
        QCOMPARE(opslag.waarde.value_or(QString()), RapportPad(programDir.path()));
        QCOMPARE(opslag.meldingen,
                 (Meldingen{{u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(RapportPad(programDir.path())), {}}}));
        QCOMPARE(InhoudVanBestand(RapportPad(programDir.path())), QByteArray("012 Toernooi\r\n"));
    }

    // FIDE's report goes to DATA/Rapport.trf, in ASCII, and leaves the federation's report as it was.
    void fiderapportOpslaan()
    {
        QTemporaryDir programDir, elders;
        HULP(Maak(programDir.path(), {{u"DATA/Rapport.txt"_qs, "012 KNSB\r\n"}}));
        Programmatoestand t;
        t.ProgramDir = programDir.path();
        // The form in the state decides the name and the encoding of the file; the call itself is
        // the same as for the federation's report.
        t.Rapport.Vorm = Rapportvorm::Fide;
        const QString pad = programDir.filePath(u"DATA/Rapport.trf"_qs);
        QCOMPARE(RapportPad(programDir.path(), Rapportvorm::Fide), pad);
        const Stapuitkomst<QString> opslag = SlaRapportOp(t, u"012 Z\u00fcrich\n"_qs);
        QCOMPARE(opslag.waarde.value_or(QString()), pad);
        QCOMPARE(opslag.meldingen, (Meldingen{{u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(pad), {}}}));
        // The whole folder is compared, so a leftover working file would fail the test too. The ü
        // becomes one question mark, which keeps the columns behind it in place.
        QCOMPARE(InhoudVan(programDir.filePath(u"DATA"_qs)),
                 (Mapinhoud{{u"Rapport.trf"_qs, "012 Z?rich\r\n"}, {u"Rapport.txt"_qs, "012 KNSB\r\n"}}));

        // With a path of its own the copy goes there and DATA/Rapport.trf is written as well. The
        // value returned stays the path in DATA, not that of the copy.
        const QString kopie = elders.filePath(u"Open.trf"_qs);
        const Stapuitkomst<QString> als = SlaRapportOp(t, u"012 Open\n"_qs, kopie);
        QCOMPARE(als.waarde.value_or(QString()), pad);
        QCOMPARE(InhoudVanBestand(kopie), QByteArray("012 Open\r\n"));
        QCOMPARE(InhoudVanBestand(pad), QByteArray("012 Open\r\n"));
        QCOMPARE(InhoudVanBestand(RapportPad(programDir.path())), QByteArray("012 KNSB\r\n"));
    }

    // DATA/Rapport.trf as a link: refused as DATA/Rapport.txt is.
    void fiderapportIsEenKoppeling()
    {
        // On Windows QFile::link makes a shortcut file and not a symbolic link, so this case
        // cannot be set up there.
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QTemporaryDir programDir, elders;
        HULP(Maak(programDir.path(), {{u"DATA/"_qs, {}}}));
        HULP(Maak(elders.path(), {{u"belangrijk.trf"_qs, "van een ander\n"}}));
        const QString doel = elders.filePath(u"belangrijk.trf"_qs);
        QVERIFY(QFile::link(doel, RapportPad(programDir.path(), Rapportvorm::Fide)));
        Programmatoestand t;
        t.ProgramDir = programDir.path();
        t.Rapport.Vorm = Rapportvorm::Fide;
        const Stapuitkomst<QString> opslag = SlaRapportOp(t, u"012 Toernooi\n"_qs);
        QVERIFY(!opslag.waarde);
        QCOMPARE(opslag.meldingen.value(0).tekst, u"Het rapport is niet opgeslagen"_qs);
        QCOMPARE(InhoudVanBestand(doel), QByteArray("van een ander\n"));
        // The refusal does not fall back on the federation's name: no Rapport.txt appears.
        QVERIFY(!QFileInfo::exists(RapportPad(programDir.path())));
    }

    // The check before saving holds the report to the form it was made in.
    void controleVolgtDeVormVanHetRapport_data()
    {
        // A column of this type needs the Q_DECLARE_METATYPE at the top of the file.
        QTest::addColumn<Rapportvorm>("vorm");
        QTest::addColumn<int>("fouten");
        QTest::newRow("the federation's report takes its code page") << Rapportvorm::Bond << 0;
        QTest::newRow("FIDE's report holds ASCII only") << Rapportvorm::Fide << 1;
    }
    void controleVolgtDeVormVanHetRapport()
    {
        QFETCH(Rapportvorm, vorm);
        QFETCH(int, fouten);
        Programmatoestand t;
        t.Rapport.Toernooi = Toernooi(u'1', u"Open"_qs, 1, 0);
        t.Rapport.Vorm = vorm;
        const Gemaaktrapport gemaakt = VulRapportage(t.Rapport);
        // The same line is added in both forms. The federation's row expects no fault, which shows
        // that the line itself is acceptable and that the ü alone makes the difference for FIDE.
        const Rapporttekstcontrole controle =
            ControleerRapporttekst(t, gemaakt, gemaakt.tekst + u"012 Z\u00fcrich\n"_qs);
        QCOMPARE(controle.fouten.size(), fouten);
    }

    // "Opslaan als…": the copy where the director chose it, and DATA/Rapport.txt as well.
    void opslaanAls()
    {
        QTemporaryDir programDir, elders;
        HULP(Maak(programDir.path(), {{u"DATA/"_qs, {}}}));
        Programmatoestand t;
        t.ProgramDir = programDir.path();
        const QString kopie = elders.filePath(u"Snelschaak Open.txt"_qs);
        const Stapuitkomst<QString> opslag = SlaRapportOp(t, u"012 Snelschaak Open\n"_qs, kopie);
        QCOMPARE(opslag.waarde.value_or(QString()), RapportPad(programDir.path()));
        // One box names both files, the director's own first.
        QCOMPARE(opslag.meldingen,
                 (Meldingen{{u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(kopie),
                             u"Ook opgeslagen als "_qs + QDir::toNativeSeparators(RapportPad(programDir.path()))
                                 + u", dat het programma zelf leest."_qs}}));
        QCOMPARE(InhoudVanBestand(kopie), QByteArray("012 Snelschaak Open\r\n"));
        QCOMPARE(InhoudVanBestand(RapportPad(programDir.path())), QByteArray("012 Snelschaak Open\r\n"));

        // A copy that cannot be written: the report is in DATA all the same, and the box says so.
        const QString nergens = elders.filePath(u"geen map/x.txt"_qs);
        const Stapuitkomst<QString> mislukt = SlaRapportOp(t, u"012 Tweede\n"_qs, nergens);
        // A failed copy still returns a value, because the report in DATA was saved. Whoever calls
        // this must look at fout in the box as well, or the missing copy goes unnoticed.
        QVERIFY(mislukt.waarde.has_value());
        QCOMPARE(mislukt.meldingen.size(), 1);
        QVERIFY(mislukt.meldingen[0].fout);
        QVERIFY2(mislukt.meldingen[0].tekst.contains(QDir::toNativeSeparators(nergens)),
                 qPrintable(mislukt.meldingen[0].tekst));
        QCOMPARE(InhoudVanBestand(RapportPad(programDir.path())), QByteArray("012 Tweede\r\n"));
    }

    // DATA/Rapport.txt as a link to a file elsewhere: the save would replace
    // that file, which may not be the director's to lose. Refused, both kept.
    void rapportIsEenKoppeling()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QTemporaryDir programDir, elders;
        HULP(Maak(programDir.path(), {{u"DATA/"_qs, {}}}));
        HULP(Maak(elders.path(), {{u"belangrijk.txt"_qs, "van een ander\n"}}));
        const QString doel = elders.filePath(u"belangrijk.txt"_qs);
        QVERIFY(QFile::link(doel, RapportPad(programDir.path())));
        Programmatoestand t;
        t.ProgramDir = programDir.path();

        // A copy is asked for too, to show the order of the steps: the link in DATA is refused
        // before anything is written, so the copy must not appear either.
        const Stapuitkomst<QString> opslag = SlaRapportOp(t, u"012 Toernooi\n"_qs, elders.filePath(u"kopie.txt"_qs));
        QVERIFY(!opslag.waarde);
        QCOMPARE(opslag.meldingen.size(), 1);
        QCOMPARE(opslag.meldingen[0].tekst, u"Het rapport is niet opgeslagen"_qs);
        QVERIFY2(opslag.meldingen[0].toelichting.contains(QDir::toNativeSeparators(doel)),
                 qPrintable(opslag.meldingen[0].toelichting));
        QCOMPARE(InhoudVanBestand(doel), QByteArray("van een ander\n"));
        // The link itself must survive, and not be replaced by an ordinary file.
        QVERIFY(QFileInfo(RapportPad(programDir.path())).isSymLink());
        QVERIFY(!QFileInfo::exists(elders.filePath(u"kopie.txt"_qs)));
    }

    // "Opslaan als…" asks itself before it replaces a file, and names the file
    // a link points to; a name Windows would not take is refused, as an
    // archive member's is, on every system.
    void rapportkopie_data()
    {
        // Three outcomes: allowed without a question, allowed after a question, and refused.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("toegestaan");
        QTest::addColumn<QString>("vraag"); // %1 the copy, %2 the file a link points to; empty: none
        QTest::newRow("a new file") << u"Open.txt"_qs << true << QString();
        QTest::newRow("an existing file") << u"bestaat.txt"_qs << true << u"%1 bestaat al."_qs;
        QTest::newRow("a link") << u"link.txt"_qs << true << u"%1 is een koppeling naar %2."_qs;
        // Windows keeps device names for itself whatever their case and also with an extension,
        // hence CON.txt and lpt1. Console.txt passes, because the whole part before the dot has to
        // match and not just its beginning.
        QTest::newRow("CON.txt") << u"CON.txt"_qs << false << QString();
        QTest::newRow("NUL.txt") << u"NUL.txt"_qs << false << QString();
        QTest::newRow("lpt1") << u"lpt1"_qs << false << QString();
        QTest::newRow("a name ending in a dot") << u"Open."_qs << false << QString();
        QTest::newRow("a name ending in a blank") << u"Open "_qs << false << QString();
        QTest::newRow("a name like a device's") << u"Console.txt"_qs << true << QString();
    }
    void rapportkopie()
    {
        QFETCH(QString, naam);
        QFETCH(bool, toegestaan);
        QFETCH(QString, vraag);
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"bestaat.txt"_qs, "oud"}, {u"echt.txt"_qs, "echt"}}));
        const QString echt = map.filePath(u"echt.txt"_qs);
        // The link is made for its own row alone, so that the other rows also run on systems where
        // the link cannot be made.
        if (naam == u"link.txt") {
            ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
            QVERIFY(QFile::link(echt, map.filePath(naam)));
        }
        const QString kopie = map.filePath(naam);

        const Stapuitkomst<QString> gekeurd = KeurRapportkopie(kopie);
        QCOMPARE(gekeurd.waarde.has_value(), toegestaan);
        if (!toegestaan) {
            QCOMPARE(gekeurd.meldingen.size(), 1);
            QCOMPARE(gekeurd.meldingen[0].tekst, u"Het rapport is niet opgeslagen"_qs);
            QVERIFY2(gekeurd.meldingen[0].toelichting.contains(u'"' + naam + u'"'),
                     qPrintable(gekeurd.meldingen[0].toelichting));
            return;
        }
        // The path comes back as it was given, for a link too: the name of the target goes into
        // the question, not into the value.
        QCOMPARE(*gekeurd.waarde, kopie);
        if (vraag.isEmpty()) {
            QCOMPARE(gekeurd.meldingen, Meldingen{});
            return;
        }
        QCOMPARE(gekeurd.meldingen.size(), 1);
        const Melding &melding = gekeurd.meldingen[0];
        // replace changes vraag itself, and the second call works on the result of the first. The
        // row for an existing file has no %2, so for that row the second call changes nothing.
        QCOMPARE(melding.tekst, vraag.replace(u"%1"_qs, Padtekst(kopie)).replace(u"%2"_qs, Padtekst(echt)));
        QCOMPARE(melding.knoppen, (QStringList{u"Vervangen"_qs, u"Annuleren"_qs}));
        if (naam == u"link.txt")
            QVERIFY2(melding.toelichting.contains(Padtekst(echt)), qPrintable(melding.toelichting));
    }

    // The names made here must be ones that KeurRapportkopie would accept, so the same Windows
    // rules return: device names, and blanks or dots at the end.
    void rapportbestandsnaam_data()
    {
        QTest::addColumn<QString>("toernooi");
        QTest::addColumn<QString>("naam");
        QTest::newRow("plain") << u"Snelschaak Open"_qs << u"Snelschaak Open.txt"_qs;
        // Every forbidden character becomes one underscore, also when several follow closely: the
        // colon, the blank and the quote in 2025: "A" give 2025_ _A_, with the blank kept.
        QTest::newRow("a slash, a colon and quotes")
            << u"Clubkampioenschap 2024/2025: \"A\"-groep"_qs << u"Clubkampioenschap 2024_2025_ _A_-groep.txt"_qs;
        QTest::newRow("backslash, pipe, question mark, star, angles")
            << u"a\\b|c?d*e<f>g"_qs << u"a_b_c_d_e_f_g.txt"_qs;
        QTest::newRow("a tab") << u"Open\tA"_qs << u"Open_A.txt"_qs;
        // A blank in front is dropped too, and the mixed dots and blanks at the end go together,
        // not just the last one.
        QTest::newRow("blanks and dots at the end") << u" Open 2024. . "_qs << u"Open 2024.txt"_qs;
        QTest::newRow("letters beyond ASCII stay")
            << u"Tournoi d\u2019\u00e9t\u00e9"_qs << u"Tournoi d\u2019\u00e9t\u00e9.txt"_qs;
        // When nothing usable is left of the name, Rapport takes its place, so that a name never
        // consists of the extension alone.
        QTest::newRow("no name") << QString() << u"Rapport.txt"_qs;
        QTest::newRow("only dots") << u"..."_qs << u"Rapport.txt"_qs;
        QTest::newRow("a device name of Windows") << u"con"_qs << u"_con.txt"_qs;
        // What counts is the part before the first dot, so LPT1.open is a device name too. The
        // underscore in front takes that away, and the rest of the name is kept.
        QTest::newRow("a device name with more") << u"LPT1.open"_qs << u"_LPT1.open.txt"_qs;
        QTest::newRow("a word starting like one") << u"Console"_qs << u"Console.txt"_qs;
    }
    void rapportbestandsnaam()
    {
        QFETCH(QString, toernooi);
        QFETCH(QString, naam);
        QCOMPARE(Rapportbestandsnaam(toernooi), naam);
        // chopped(4) takes off ".txt", so one table serves both forms: they may differ in the
        // extension and in nothing else.
        QCOMPARE(Rapportbestandsnaam(toernooi, Rapportvorm::Fide), naam.chopped(4) + u".trf"_qs);
    }

    // A save that fails says why, and that the saved report is as it was.
    void opslaanMislukt_data()
    {
        QTest::addColumn<bool>("hadRapport");
        QTest::newRow("over an earlier report") << true;
        QTest::newRow("first save") << false;
    }
    // A limit on file size makes the write fail halfway, with and without an earlier report in
    // DATA.
    void opslaanMislukt()
    {
        ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens);
        QFETCH(bool, hadRapport);
        QTemporaryDir programDir;
        HULP(Maak(programDir.path(), {{u"DATA/"_qs, {}}}));
        const QString pad = RapportPad(programDir.path());
        if (hadRapport)
            HULP(Maak(programDir.path(), {{u"DATA/Rapport.txt"_qs, "oud\r\n"}}));
        Programmatoestand t;
        t.ProgramDir = programDir.path();
        // Declared outside the block, so that the checks run after the limit has been lifted.
        Melding melding;
        {
            // The limit holds until the end of this block. The text of 5000 characters does not
            // fit in 1000 bytes, so the writing breaks off when part of it may already be on disk.
            const Bestandsgrens grens(1000);
            const Stapuitkomst<QString> opslag = SlaRapportOp(t, QString(5000, u'x'));
            QVERIFY(!opslag.waarde.has_value());
            melding = opslag.meldingen.value(0);
        }
        QVERIFY(melding.fout);
        QCOMPARE(
            melding.tekst,
            QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen: het schrijven is mislukt (File too large).")
                .arg(QDir::toNativeSeparators(pad)));
        // The reassurance about the earlier report is given when there was one; at a first save it
        // would speak of a file that does not exist.
        QCOMPARE(melding.toelichting,
                 hadRapport ? u"Het eerder opgeslagen rapport is onveranderd gebleven."_qs : QString());
        // The folder must hold exactly the old report, or nothing: neither a half-written
        // Rapport.txt nor a working file may stay behind.
        QCOMPARE(InhoudVan(programDir.path() + u"/DATA"_qs),
                 (hadRapport ? Mapinhoud{{u"Rapport.txt"_qs, "oud\r\n"}} : Mapinhoud{}));
    }
};

// Gives the test a main with a QCoreApplication and no windows, so it runs without a display. The
// .moc file has to be included here because the Q_OBJECT class stands in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TstRapportagestap)
#include "tst_rapportagestap.moc"
