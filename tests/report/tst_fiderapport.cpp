// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FIDE's report: the lines the writer makes in FIDE's columns, and the check
// before saving on them, one row per edit a director may make.

#include "Hulp.h"
#include "Testtoernooien.h"
#include "report/Rapportbestand.h"
#include "report/Rapportcontrole.h"
#include "report/Rapportregels.h"
#include "report/Spelerslijst.h"

#include <QTest>

Q_DECLARE_METATYPE(Rapportfout)
Q_DECLARE_METATYPE(Rapportvorm)
Q_DECLARE_METATYPE(TSpeler)

namespace {

// A tournament with no players yet; callers add those they need. The accented letters are there to
// be rewritten on output, as the header lines in regels() show. A range with rmax below rmin
// stands for a report without rounds.
Rapportinhoud Fiderapport(int rmin, int rmax)
{
    Rapportinhoud rapport;
    rapport.Vorm = Rapportvorm::Fide;
    rapport.Toernooi = Toernooi(u'1', u"Voorjaarstoernooi Z\u00fcrich"_qs, rmin, rmax);
    TToernooi &t = rapport.Toernooi;
    t.Plaats = u"Utrecht"_qs;
    t.Federatie = u"NED"_qs;
    t.Begindatum = u"2024/03/01"_qs;
    t.Einddatum = u"2024/03/15"_qs;
    t.Indeling = u"Zwitsers"_qs;
    t.Arbiter = u"P. Sch\u00e9ids"_qs;
    t.Speeltempo = u"90 min + 30 s"_qs;
    // 3 characters of "132" plus 86 spaces end at column 89; two more spaces put the first date at
    // column 92, where the entry of round 1 starts. Each round takes ten columns, so the second
    // date starts at 102. The line holds two rounds whatever range was asked for.
    rapport.Regel132 = u"132"_qs + QString(86, u' ') + u"  24/03/01  24/03/08"_qs;
    return rapport;
}

// All seven arguments are strings, so the compiler cannot notice two that are swapped. An empty
// string leaves the field without a value.
TSpeler Speler(const QString &naam, const QString &geslacht, const QString &titel, const QString &federatie,
               const QString &id, const QString &rating, const QString &jaar)
{
    TSpeler speler;
    speler.Naam = naam;
    speler.Geslacht = geslacht;
    speler.Titel = titel;
    speler.Federatie = federatie;
    speler.ID = id;
    speler.Rating = rating;
    speler.GebJaar = jaar;
    return speler;
}

// Rounds 1 and 2 as the writer makes them from these games; line 15 holds
// player 1, line 16 player 2 and so on:
//  1 De Wit, Jan   2 Bos, Els   3 Van der Berg, Kees   4 Smit, Anna   5 Hein, Piet (a bye in round 1)
QStringList Gemaakt()
{
    Rondepartijen u{"Rondepartijen"};
    ZetSpel(u, 1, 1, u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs, u"24/03/01"_qs);
    ZetSpel(u, 1, 2, u"Van der Berg, Kees"_qs, u"Smit, Anna"_qs, u"rem"_qs, u"24/03/01"_qs);
    // A game without an opponent is the bye: the writer gives it as "0000 - U", and its 1-0 counts
    // as a full point.
    ZetSpel(u, 1, 3, u"Hein, Piet"_qs, QString(), u"1-0"_qs, u"24/03/01"_qs);
    ZetSpel(u, 2, 1, u"Hein, Piet"_qs, u"De Wit, Jan"_qs, u"rem"_qs, u"24/03/08"_qs);
    ZetSpel(u, 2, 2, u"Smit, Anna"_qs, u"Bos, Els"_qs, u"0-1"_qs, u"24/03/08"_qs);
    // Totals that the rows of controle_data() rely on: player 1 has 1.5, player 2 has 1.0, players
    // 3 and 4 have 0.5 and player 5 has 1.5. Equal points share a place, so the ranks are 1, 3, 4,
    // 4 and 1.
    const Resultaat<Rapportinhoud> tabel = VulSpelerslijst(u, 1, 2, Rapportvorm::Fide);
    if (!tabel) {
        Faal(tabel.reden());
        // An empty list tells the caller that there is nothing to index; controle_data() tests the
        // size before it reads a line.
        return {};
    }
    Rapportinhoud rapport = Fiderapport(1, 2);
    rapport.Regel132 = tabel->Regel132;
    rapport.Spelers = tabel->Spelers;
    rapport.Spelers[0].ID = u"1012345"_qs;
    rapport.Spelers[0].Rating = u"2105"_qs;
    rapport.Spelers[0].Federatie = u"NED"_qs;
    return VulRapportage(rapport).regels;
}

// An edit of one line, by line and column counted from 1 as the faults count them.
struct Bewerking
{
    int regel;
    int kolom;
    // Overwrites as many columns as it has characters and inserts nothing, so the columns after it
    // stay where they are.
    QString tekst;
};

// Works on its own copy of the lines, so every row can start from the same made report. {16, 81, "
// 1.5"} replaces four characters from index 80 of regels[15]. The line must exist, since the index
// is not checked here.
QStringList Bewerkt(QStringList regels, const QList<Bewerking> &bewerkingen)
{
    for (const Bewerking &b : bewerkingen)
        regels[b.regel - 1].replace(b.kolom - 1, b.tekst.size(), b.tekst);
    return regels;
}

// The fault of a line whose points are not those of its entries.
Rapportfout Puntenfout(int regel, const QString &wie, const QString &punten)
{
    // The points appear twice: trimmed in the sentence, and padded to four characters between the
    // quotes, as they must stand in the columns. The last three values go into one arg() call, so
    // that a percent sign in a name would not be taken for a placeholder.
    return {regel, 81, 4,
            QStringLiteral("Regel %1: %2 heeft volgens zijn partijen %3 punten; in kolom 81 tot en met 84 hoort "
                           "\"%4\" te staan.")
                .arg(regel)
                .arg(wie, punten.trimmed(), punten)};
}

// The last line gets its CRLF too, which join() alone would leave out.
QString Tekst(const QStringList &regels)
{
    return regels.join(u"\r\n"_qs) + u"\r\n"_qs;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row it added; QFETCH reads the columns by name, so names and types must agree in both.
class TstFiderapport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regels()
    {
        Rapportinhoud rapport = Fiderapport(1, 2);
        rapport.Spelers = {
            Speler(u"M\u00fcller, Zo\u00eb"_qs, u"w"_qs, u"WFM"_qs, u"GER"_qs, u"24601234"_qs, u"2105"_qs, u"1990"_qs),
            Speler(u"De Wit, Jan"_qs, u"m"_qs, u"GM"_qs, QString(), u"123456789"_qs, QString(), QString()),
        };
        // Scores is keyed by round number and each entry is exactly ten characters, trailing
        // spaces included. A win and an H make 1 + 0.5 = 1.5 points; a loss and a Z make 0.0.
        rapport.Spelers[0].Scores[1] = u"   2 w 1  "_qs;
        rapport.Spelers[0].Scores[2] = u"0000 - H  "_qs;
        rapport.Spelers[1].Scores[1] = u"   1 b 0  "_qs;
        rapport.Spelers[1].Scores[2] = u"0000 - Z  "_qs;
        const QStringList verwacht{
            u"012 Voorjaarstoernooi Zuerich"_qs,
            u"022 Utrecht"_qs,
            u"032 NED"_qs,
            u"042 2024/03/01"_qs,
            u"052 2024/03/15"_qs,
            u"062 2"_qs,
            u"072 1"_qs,
            u"082 "_qs,
            u"092 Zwitsers"_qs,
            u"102 P. Scheids"_qs,
            u"112 "_qs,
            u"122 90 min + 30 s"_qs,
            rapport.Regel132,
            u"142 2"_qs,
            //          1         2         3         4         5         6         7         8         9         10
            // 1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890
            u"001    1 wWFM Mueller, Zoe                      2105 GER    24601234 1990        1.5    1     2 w 1  0000 - H  "_qs,
            u"001    2 m GM De Wit, Jan                            NED   123456789             0.0    2     1 b 0  0000 - Z  "_qs,
        };
        // Player 2 has no federation and gets the tournament's NED. That is not a loss, as the
        // next line demands an empty list, whereas a federation that does not fit is reported in
        // kolomverliezen().
        QCOMPARE(VulRapportage(rapport).regels, verwacht);
        QVERIFY(VulRapportage(rapport).verliezen.isEmpty());
        QVERIFY(ControleerRapport(Tekst(verwacht), verwacht, 1, 2, Rapportvorm::Fide).isEmpty());
    }

    void zonderRonden()
    {
        // First round 3 and last round 2 make an empty range: the count must come out as 0, not as
        // a negative number. Without players only the 14 header lines remain.
        const QStringList regels = VulRapportage(Fiderapport(3, 2)).regels;
        QCOMPARE(regels.size(), 14);
        QCOMPARE(regels[5], u"062 0"_qs);
        QCOMPARE(regels[6], u"072 0"_qs);
        QCOMPARE(regels[13], u"142 0"_qs);
    }

    void kolomverliezen_data()
    {
        QTest::addColumn<TSpeler>("speler");
        QTest::addColumn<QStringList>("wat");
        QTest::addColumn<QString>("velden"); // columns 10 to 13, 49 to 52, 54 to 56 and 58 to 68, as written
        // Every other row copies this player and changes one field, so a difference in the columns
        // or in the losses comes from that field alone.
        const TSpeler goed = Speler(u"A"_qs, u"m"_qs, u"IM"_qs, u"BEL"_qs, u"205001"_qs, u"2400"_qs, u"1980"_qs);
        QTest::newRow("all fit") << goed << QStringList{} << u"m IM|2400|BEL|     205001"_qs;
        TSpeler titel = goed;
        titel.Titel = u"Grootmeester"_qs;
        QTest::newRow("a title that is no FIDE title")
            << titel << QStringList{u"de titel Grootmeester is weggelaten"_qs} << u"m   |2400|BEL|     205001"_qs;
        TSpeler geslacht = goed;
        geslacht.Geslacht = u"V"_qs;
        QTest::newRow("a sex other than m or w")
            << geslacht << QStringList{u"het geslacht V is weggelaten"_qs} << u"  IM|2400|BEL|     205001"_qs;
        TSpeler federatie = goed;
        federatie.Federatie = u"BELG"_qs;
        QTest::newRow("a federation of four letters: the tournament's")
            << federatie << QStringList{u"de federatie BELG is vervangen door die van het toernooi"_qs}
            << u"m IM|2400|NED|     205001"_qs;
        TSpeler nummer = goed;
        nummer.ID = u"123456789012"_qs;
        QTest::newRow("a FIDE number longer than its eleven columns")
            << nummer << QStringList{u"het FIDE-nummer 123456789012 is weggelaten"_qs}
            << u"m IM|2400|BEL|           "_qs;
        TSpeler elf = goed;
        elf.ID = u"12345678901"_qs;
        // The boundary case: eleven digits fill columns 58 to 68 and are kept, while the twelve of
        // the row above are dropped whole rather than cut short.
        QTest::newRow("a FIDE number of eleven digits fills its columns")
            << elf << QStringList{} << u"m IM|2400|BEL|12345678901"_qs;
    }
    void kolomverliezen()
    {
        QFETCH(TSpeler, speler);
        QFETCH(QStringList, wat);
        QFETCH(QString, velden);
        Rapportinhoud rapport = Fiderapport(1, 0);
        // No rounds, so the 132 line ends at column 89 without dates.
        rapport.Regel132 = u"132"_qs + QString(86, u' ');
        rapport.Spelers = {speler};
        const QString regel = VulRapportage(rapport).regels.last();
        // mid() counts from 0, so index 9 is column 10. The bars keep the fields apart, so that a
        // value shifted into its neighbour shows up.
        QCOMPARE(regel.mid(9, 4) + u'|' + regel.mid(48, 4) + u'|' + regel.mid(53, 3) + u'|' + regel.mid(57, 11),
                 velden);
        const QList<Kolomverlies> verliezen = VulRapportage(rapport).verliezen;
        // With one player in the report, the first loss entry is the one for that player; no entry
        // at all means that everything fitted.
        QCOMPARE(verliezen.isEmpty() ? QStringList() : verliezen.front().wat, wat);
        // A value left out or replaced must still give lines that the check accepts.
        QVERIFY(ControleerRapport(Tekst(VulRapportage(rapport).regels), {}, 1, 0, Rapportvorm::Fide).isEmpty());
    }

    void controle_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<QList<Rapportfout>>("fouten");
        const QStringList gemaakt = Gemaakt();
        // Has to come before the lines are indexed: if Gemaakt() failed, the list is empty and
        // this ends the function. The 19 are 14 header lines and 5 players.
        QCOMPARE(gemaakt.size(), 19);
        //          1         2         3         4         5         6         7         8         9         10
        // 1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890
        QCOMPARE(
            gemaakt[14],
            u"001    1      De Wit, Jan                       2105 NED     1012345             1.5    1     2 w 1     5 b =  "_qs);
        QCOMPARE(
            gemaakt[18],
            u"001    5      Hein, Piet                             NED                         1.5    1  0000 - U     1 w =  "_qs);
        // Also shows that a blank sex, title, rating or FIDE number is no fault, as the made lines
        // contain these.
        QTest::newRow("as made") << gemaakt << QList<Rapportfout>{};

        // 1.5 ties with players 1 and 5, so that no rank is wrong.
        QTest::newRow("points that do not agree with the games")
            << Bewerkt(gemaakt, {{16, 81, u" 1.5"_qs}})
            << QList<Rapportfout>{Puntenfout(16, u"speler 2 (Bos, Els)"_qs, u" 1.0"_qs)};

        // Yields the same fault as the row above: the message gives the total of the entries and
        // does not depend on what was typed.
        QTest::newRow("points that are no whole or half")
            << Bewerkt(gemaakt, {{16, 81, u" 1.2"_qs}})
            << QList<Rapportfout>{Puntenfout(16, u"speler 2 (Bos, Els)"_qs, u" 1.0"_qs)};

        QTest::newRow("a result edited on one side")
            << Bewerkt(gemaakt, {{15, 99, u"0"_qs}})
            << QList<Rapportfout>{
                   Puntenfout(15, u"speler 1 (De Wit, Jan)"_qs, u" 0.5"_qs),
                   {15, 92, 10,
                    u"Speler 1 (De Wit, Jan), ronde 1: verliest van speler 2, maar speler 2 verliest ook "
                    "van speler 1."_qs}};

        // Three players have more than 0.5 and two have exactly 0.5, so places 4 and 5 are both
        // acceptable for either of them.
        QTest::newRow("a rank below a player with fewer points")
            << Bewerkt(gemaakt, {{17, 86, u"   2"_qs}})
            << QList<Rapportfout>{{17, 86, 4,
                                   u"Regel 17: speler 3 (Van der Berg, Kees) staat op plaats 2, maar met 0.5 punten "
                                   "hoort hij op plaats 4 tot en met 5."_qs}};

        QTest::newRow("equal points ranked by a tie-break")
            << Bewerkt(gemaakt, {{19, 86, u"   2"_qs}}) << QList<Rapportfout>{};

        // A + counts 1 and a - counts 0, the same as the results they replace, so the totals still
        // agree.
        QTest::newRow("a game made a forfeit on both sides")
            << Bewerkt(gemaakt, {{15, 99, u"+"_qs}, {16, 99, u"-"_qs}}) << QList<Rapportfout>{};

        QTest::newRow("a forfeit on one side only")
            << Bewerkt(gemaakt, {{15, 99, u"+"_qs}})
            << QList<Rapportfout>{{15, 92, 10,
                                   u"Speler 1 (De Wit, Jan), ronde 1: wint reglementair van speler 2, maar speler 2 "
                                   "verliest."_qs}};

        QTest::newRow("a bye with a colour")
            << Bewerkt(gemaakt, {{19, 92, u"0000 w U"_qs}})
            << QList<Rapportfout>{
                   {19, 92, 10,
                    u"Regel 19: de partij van ronde 1 staat niet in kolom 92 tot en met 101 (tegenstander rechts "
                    "uitgelijnd in 92 tot en met 95, kleur w of b in 97, uitslag 1, 0, =, +, -, W, D of L in 99; "
                    "zonder partij 0000 en - met H, F, U of Z)."_qs}};

        // Player 5 has 0.5 now, and player 2 is second alone.
        const QStringList leeg = Bewerkt(
            gemaakt, {{19, 92, QString(10, u' ')}, {19, 81, u" 0.5"_qs}, {19, 86, u"   4"_qs}, {16, 86, u"   2"_qs}});
        // Three players now share 0.5 on places 3 to 5, so the 4 on each of their lines is
        // accepted. Player 2 has only player 1 above and would be wrong on the old place 3.
        QTest::newRow("a round left blank counts as no point") << leeg << QList<Rapportfout>{};

        QTest::newRow("072 naming another count")
            << Bewerkt(gemaakt, {{7, 5, u"3"_qs}})
            << QList<Rapportfout>{
                   {7, 5, 1,
                    u"Regel 7 noemt 3 spelers met een rating, maar het rapport heeft 1 spelerregel met een rating."_qs}};
        QTest::newRow("a rating typed into a line")
            << Bewerkt(gemaakt, {{16, 49, u"1900"_qs}})
            << QList<Rapportfout>{
                   {7, 5, 1,
                    u"Regel 7 noemt 1 speler met een rating, maar het rapport heeft 2 spelerregels met een rating."_qs}};
        QTest::newRow("142 naming another count")
            << Bewerkt(gemaakt, {{14, 5, u"3"_qs}})
            << QList<Rapportfout>{{14, 5, 1, u"Regel 14 noemt 3 ronden, maar het rapport heeft 2 ronden."_qs}};
        QStringList zonder142 = gemaakt;
        zonder142.removeAt(13);
        // There is no line to mark, so the fault sits at the start of the report with length 0.
        // The player lines move up by one, which must not cause further faults.
        QTest::newRow("no 142 line") << zonder142
                                     << QList<Rapportfout>{
                                            {1, 1, 0, u"Het rapport heeft geen regel 142 met het aantal ronden (2)."_qs}};

        QTest::newRow("a sex other than m or w")
            << Bewerkt(gemaakt, {{16, 10, u"v"_qs}})
            << QList<Rapportfout>{{16, 10, 1, u"Regel 16: het geslacht staat niet als m of w in kolom 10."_qs}};

        // "FM" lands in columns 11 and 12 and leaves 13 blank; right-aligned it would take 12 and
        // 13, as " GM" does in regels().
        QTest::newRow("a title not right-aligned")
            << Bewerkt(gemaakt, {{16, 11, u"FM"_qs}})
            << QList<Rapportfout>{
                   {16, 11, 3,
                    u"Regel 16: de titel staat niet in hoofdletters rechts uitgelijnd in kolom 11 tot en met 13."_qs}};

        // The text starts at column 15, which puts the second letter at 16. The fault covers that
        // single character, not the whole name.
        QTest::newRow("a letter outside ASCII")
            << Bewerkt(gemaakt, {{16, 15, u"B\u00f6s"_qs}})
            << QList<Rapportfout>{
                   {16, 16, 1,
                    u"Regel 16, kolom 16: het teken \"\u00f6\" (U+00F6) kan niet in het bestand staan en zou "
                    "als \"?\" worden opgeslagen."_qs}};
    }
    void controle()
    {
        QFETCH(QStringList, regels);
        QFETCH(QList<Rapportfout>, fouten);
        const QList<Rapportfout> gevonden = ControleerRapport(Tekst(regels), Gemaakt(), 1, 2, Rapportvorm::Fide);
        // QCOMPARE on two lists stops at the first difference, so the complete list found is
        // printed beforehand.
        if (gevonden != fouten)
            qWarning() << "found:" << gevonden;
        QCOMPARE(gevonden, fouten);
    }

    void bytes_data()
    {
        QTest::addColumn<Rapportvorm>("vorm");
        QTest::addColumn<QByteArray>("bytes");
        // The u with umlaut is the single byte FC here and a question mark for FIDE. Rewriting it
        // as "ue" happens earlier, when the lines are made, so a letter that was typed in
        // afterwards ends up as "?".
        QTest::newRow("the federation's report keeps its code page")
            << Rapportvorm::Bond << QByteArray("012 Z\xfcrich\r\n");
        QTest::newRow("FIDE's report holds ASCII only") << Rapportvorm::Fide << QByteArray("012 Z?rich\r\n");
    }
    void bytes()
    {
        QFETCH(Rapportvorm, vorm);
        QFETCH(QByteArray, bytes);
        // The input has a bare \n and both rows expect \r\n, so the line ending is converted at
        // this step as well.
        QCOMPARE(Rapportbytes(u"012 Z\u00fcrich\n"_qs, vorm), bytes);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TstFiderapport)
#include "tst_fiderapport.moc"
