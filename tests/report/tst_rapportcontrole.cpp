// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check before saving, on reports that the real writer made from games:
// one row per edit a director may make, with the faults it must name, and the
// writer's own output, which must pass.

#include "Hulp.h"
#include "Testtoernooien.h"
#include "report/Rapportcontrole.h"
#include "report/Rapportregels.h"
#include "report/Spelerslijst.h"

#include <QTest>

#include <functional>

// Declaring the element type is enough: Qt then knows QList<Rapportfout> by itself, and that is
// what the data columns hold.
Q_DECLARE_METATYPE(Rapportfout)

namespace {

// A player's values from the rating list, kept as text, so that tests can also pass padded,
// overlong or non-numeric values just as a list might hold them.
struct Lijstgegevens
{
    // Passed on as given: toernooirapport's " 987" brings its own blank to fill the four columns.
    QString rating;
    QString id;
    QString jaar;
};

// The writer's lines for the games of rounds rmin..rmax, with the values the
// rating list gave player 1, 2, ... (none for a player it did not find).
QStringList Rapportregels(const Rondepartijen &uitslagen, int rmin, int rmax,
                          const QList<std::optional<Lijstgegevens>> &lijst = {}, const QString &federatie = u"NED"_qs)
{
    // The same two steps as a real report: players and entries from the games, then the lines from
    // the filled report.
    const Resultaat<Rapportinhoud> tabel = VulSpelerslijst(uitslagen, rmin, rmax);
    if (!tabel) {
        // Records the failure and returns no lines; schrijverEnControleEens() therefore checks
        // that its lines are not empty before it checks the report.
        Faal(tabel.reden());
        return {};
    }
    Rapportinhoud rapport{Toernooi(u'1', u"Voorjaarstoernooi"_qs, rmin, rmax), tabel->Regel132, tabel->Spelers};
    rapport.Toernooi.Federatie = federatie;
    // The count is taken from the list itself, so that the 062 line and the number of player lines
    // start out equal; the tests that make them differ do so by editing.
    rapport.Toernooi.Nspelers = int(tabel->Spelers.size());
    for (int nr = 1; nr <= rapport.Spelers.size(); ++nr) {
        TSpeler &speler = rapport.Spelers[nr - 1];
        // value() gives an empty optional beyond the end of the list, so a short or empty lijst
        // means that the remaining players were not found. Player nr stands at index nr - 1.
        if (const std::optional<Lijstgegevens> gevonden = lijst.value(nr - 1)) {
            speler.Rating = gevonden->rating;
            speler.ID = gevonden->id;
            speler.GebJaar = gevonden->jaar;
        }
    }
    return VulRapportage(rapport).regels;
}

// Ten characters more than the 33 the writer keeps, and ten is also the width of one round entry.
// Typed back in full, it moves player 6's entry of round 3 exactly onto the columns of round 4,
// and that of round 4 onto round 5. Those read as well-formed entries, so the faults show up as
// contradictions with players 4 and 5.
const QString LangeNaam = u"Van den Heuvel-Groot Schipperen, Anna-Marie"_qs; // 43 characters

// Rounds 3 to 5; line 13 holds the dates, lines 14 to 19 players 1 to 6:
//  1 De Wit, Jan   2 Bos, Els   3 Van der Berg, Kees   4 Smit, Anna (not in the list)
//  5 Jansen, Joost   6 the long name, which the writer cuts to the name's 33 columns.
// The second game of round 4 has a result the writer does not know: players 4 and 1 have no entry there.
QStringList Toernooirapport()
{
    // Players get their numbers in the order of round 3, so these first three calls fix the
    // numbering that the expected messages use.
    Rondepartijen u{"Rondepartijen"};
    ZetSpel(u, 3, 1, u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs, u"24/03/12"_qs);
    ZetSpel(u, 3, 2, u"Van der Berg, Kees"_qs, u"Smit, Anna"_qs, u"rem"_qs, u"24/03/12"_qs);
    ZetSpel(u, 3, 3, u"Jansen, Joost"_qs, LangeNaam, u"0-1"_qs, u"24/03/12"_qs);
    ZetSpel(u, 4, 1, u"Bos, Els"_qs, u"Van der Berg, Kees"_qs, u"0-1"_qs, u"24/03/19"_qs);
    // With no entry for this game, the columns of round 4 stay blank for players 1 and 4; several
    // edits below rely on that gap.
    ZetSpel(u, 4, 2, u"Smit, Anna"_qs, u"De Wit, Jan"_qs, u"+-"_qs, u"24/03/19"_qs);
    ZetSpel(u, 4, 3, LangeNaam, u"Jansen, Joost"_qs, u"rem"_qs, u"24/03/19"_qs);
    ZetSpel(u, 5, 1, u"De Wit, Jan"_qs, u"Van der Berg, Kees"_qs, u"rem"_qs, u"24/03/26"_qs);
    ZetSpel(u, 5, 2, u"Jansen, Joost"_qs, u"Bos, Els"_qs, u"1-0"_qs, u"24/03/26"_qs);
    ZetSpel(u, 5, 3, u"Smit, Anna"_qs, LangeNaam, u"0-1"_qs, u"24/03/26"_qs);
    // The list values go by player number, so the empty one in fourth place is Smit, Anna, whose
    // rating, number and year stay blank.
    return Rapportregels(
        u, 3, 5,
        {Lijstgegevens{u"1843"_qs, u"7012345"_qs, u"1971"_qs}, Lijstgegevens{u" 987"_qs, u"8123456"_qs, u"2009"_qs},
         Lijstgegevens{u"2105"_qs, u"7234567"_qs, u"1965"_qs}, std::nullopt,
         Lijstgegevens{u"1420"_qs, u"8678901"_qs, u"2012"_qs}, Lijstgegevens{u"1502"_qs, u"8345678"_qs, u"1988"_qs}});
}

// Edits of one line of regels, by line and column counted from 1 as the faults count them.
void Zet(QStringList &regels, int regel, int kolom, const QString &tekst)
{
    // Overwrites as many characters as tekst has, so the rest of the line keeps its columns.
    // Column 49 is index 48.
    regels[regel - 1].replace(kolom - 1, tekst.size(), tekst);
}

// Pushes the rest of the line to the right by the length of tekst, where Zet() leaves it in place.
void VoegIn(QStringList &regels, int regel, int kolom, const QString &tekst)
{
    regels[regel - 1].insert(kolom - 1, tekst);
}

void Vergelijk(const QList<Rapportfout> &gevonden, const QList<Rapportfout> &verwacht)
{
    // Prints the whole list of faults found, because QCOMPARE on lists reports a difference
    // without showing all of their contents.
    if (gevonden != verwacht)
        qWarning() << "found:" << gevonden;
    // A failed QCOMPARE returns from this helper alone, not from the test that called it; the
    // callers wrap the call in HULP.
    QCOMPARE(gevonden, verwacht);
}

// Builds the expected message from the entry's first column. For round 5, with van 112, that is
// 112 to 121, the opponent in 112 to 115, the colour in 117 and the result in 119.
QString Partijvorm(int ronde, int van)
{
    // Every arg() fills the lowest number still open, at all its places, so the calls must follow
    // the order %1 to %6; %2 is used twice.
    return QStringLiteral("de partij van ronde %1 staat niet in kolom %2 tot en met %3 (tegenstander rechts uitgelijnd "
                          "in %2 tot en met %4, kleur w of b in %5, uitslag 1, 0 of = in %6)")
        .arg(ronde)
        .arg(van)
        .arg(van + 9)
        .arg(van + 3)
        .arg(van + 5)
        .arg(van + 7);
}

} // namespace

// Feeds ControleerRapport() a text, the lines as the writer made them and the range of rounds, and
// compares the full list of faults. A fault holds the line, the column, the length and the
// message, with line and column counted from 1. The rows cover edited reports, writer's lines that
// left their columns, writer's lines that must pass unaided, and contradictions that come from the
// pages themselves.
class TstRapportcontrole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The entry of round r starts at column 92 + 10 * (r - 3): 92, 102 and 112 for rounds 3 to 5.
    // Within it the colour is five columns further and the result seven, so 97 and 99 belong to
    // round 3.
    void bewerkingen_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QList<Rapportfout>>("fouten");
        const QStringList gemaakt = Toernooirapport();
        // Thirteen header lines and six players. The rows below address lines by number, so a
        // change in the header must stop the table here.
        QCOMPARE(gemaakt.size(), 19);
        QCOMPARE(gemaakt[18].size(), 121); // the long name's line, at the columns' width
        // Each row: an edit of the lines as made, and the faults it must give.
        const auto rij = [&gemaakt](const char *naam, const std::function<void(QStringList &)> &bewerking,
                                    const QList<Rapportfout> &fouten) {
            QStringList regels = gemaakt;
            bewerking(regels);
            QTest::newRow(naam) << Rapporttekst(regels) << fouten;
        };

        rij("unedited", [](QStringList &) {}, {});
        rij("ratings typed anew, trailing blanks taken off",
            [](QStringList &r) {
                for (int regel = 14; regel <= 18; ++regel) {
                    Zet(r, regel, 49, u"1600"_qs);
                    // The blanks after the result of round 5 go, so the lines end before column
                    // 121, and that is allowed.
                    while (r[regel - 1].endsWith(u' '))
                        r[regel - 1].chop(1);
                }
            },
            {});
        rij("a long name cut to its columns, as made", [](QStringList &r) { r[0] = u"012 Najaarstoernooi"_qs; }, {});
        // Every later field moves ten columns: the name is named, and the entries read where they should stand.
        rij("the long name typed back in full", [](QStringList &r) { r[18].replace(14, 33, LangeNaam); },
            {{17, 112, 10,
              u"Speler 4 (Smit, Anna), ronde 5: speelt tegen speler 6, maar speler 6 speelt in ronde 5 tegen "
              "speler 5."_qs},
             {18, 102, 10,
              u"Speler 5 (Jansen, Joost), ronde 4: speelt met zwart tegen speler 6, maar speler 6 speelt ook met "
              "zwart."_qs},
             {18, 102, 10, u"Speler 5 (Jansen, Joost), ronde 4: speelt remise tegen speler 6, maar speler 6 wint."_qs},
             {19, 15, 34, u"Regel 19: de naam loopt door na kolom 48, waar de rating begint."_qs},
             {19, 112, 10,
              u"Speler 6 (Van den Heuvel-Groot Schipperen, A), ronde 5: speelt tegen speler 5, maar speler 5 speelt "
              "in ronde 5 tegen speler 2."_qs}});
        rij("a found player's values typed in their columns",
            [](QStringList &r) {
                // Fills the three blank fields at the widths of the columns, 4, 7 and 4, so the
                // federation and the entries stay in place.
                Zet(r, 17, 49, u"1555"_qs);
                Zet(r, 17, 58, u"8789012"_qs);
                Zet(r, 17, 70, u"1990"_qs);
            },
            {});
        // A different rating is no fault: the check looks at the columns, not at whether the value
        // matches the made line.
        rij("a changed rating of the same width", [](QStringList &r) { Zet(r, 14, 49, u"1901"_qs); }, {});
        rij("a result changed on both sides",
            [](QStringList &r) {
                // Turns the game of round 3 around for both players, so the two entries still
                // agree and nothing is reported.
                Zet(r, 14, 99, u"0"_qs);
                Zet(r, 15, 99, u"1"_qs);
            },
            {});

        // The layout.
        rij("a blank before 001", [](QStringList &r) { VoegIn(r, 15, 1, u" "_qs); },
            {{15, 1, 1, u"Regel 15 begint met 1 spatie voor 001; zo wordt de regel niet als spelerregel gelezen."_qs}});
        // Shared by two rows: whether the number is pushed or overwritten, the message is the
        // same. The insertion also moves the birth year and the entries, but the line is reported
        // once, at its leftmost fault.
        const Rapportfout relatienummer{
            14, 58, 7, u"Regel 14: het relatienummer staat niet rechts uitgelijnd in kolom 58 tot en met 64."_qs};
        rij("the federation number pushed one column right", [](QStringList &r) { VoegIn(r, 14, 58, u" "_qs); },
            {relatienummer});
        // Eight characters go over columns 58 to 65. Column 65 was blank, so the number now stands
        // in 59 to 65 and no later field moves.
        rij("the federation number typed one column right", [](QStringList &r) { Zet(r, 14, 58, u" 7012345"_qs); },
            {relatienummer});
        // The year moves to 71 to 74, and the fields behind it go along without faults of their
        // own.
        rij("the birth year one column right", [](QStringList &r) { VoegIn(r, 16, 70, u" "_qs); },
            {{16, 70, 4, u"Regel 16: het geboortejaar staat niet in kolom 70 tot en met 73."_qs}});
        rij("shifted by a blank in the blank rating: shows at the federation",
            [](QStringList &r) { VoegIn(r, 17, 51, u" "_qs); },
            {{17, 54, 3, u"Regel 17: de federatie staat niet in kolom 54 tot en met 56."_qs}});
        // The name now starts in 16. The fault marks the whole name field, 34 characters from 15
        // to 48.
        rij("a blank before the name", [](QStringList &r) { VoegIn(r, 14, 15, u" "_qs); },
            {{14, 15, 34, u"Regel 14: de naam begint niet in kolom 15."_qs}});
        // One expected fault for two ways to spoil the rating: too many digits, and a blank among
        // them.
        const Rapportfout rating{14, 49, 4,
                                 u"Regel 14: de rating staat niet rechts uitgelijnd in kolom 49 tot en met 52."_qs};
        // Four characters are replaced by five, so the later fields move as well; the rating is
        // leftmost and is the one named.
        rij("a rating of five digits", [](QStringList &r) { r[13].replace(48, 4, u"18430"_qs); }, {rating});
        rij("a rating with a blank inside", [](QStringList &r) { Zet(r, 14, 49, u"1 84"_qs); }, {rating});
        // The 1 moves to column 5, the left end of the field 5 to 8, where a right-aligned 1
        // stands in 8.
        rij("player number not right-aligned", [](QStringList &r) { Zet(r, 14, 4, u" 1   "_qs); },
            {{14, 5, 4, u"Regel 14: het spelernummer staat niet rechts uitgelijnd in kolom 5 tot en met 8."_qs}});
        // Columns between two fields belong to neither, so the message names both neighbours and
        // the fault is one character long.
        rij("something typed between two fields", [](QStringList &r) { Zet(r, 14, 10, u"M"_qs); },
            {{14, 10, 1,
              u"Regel 14: kolom 10 hoort leeg te zijn, tussen het spelernummer (kolom 5 tot en met 8) en de naam "
              "(kolom 15 tot en met 48)."_qs}});
        // Rounds 3 and 4 lie to the left of the insertion and stay good. The line also grows past
        // column 121, but that gives no second fault.
        rij("a round entry moved by a blank", [](QStringList &r) { VoegIn(r, 14, 112, u" "_qs); },
            {{14, 112, 10, u"Regel 14: "_qs + Partijvorm(5, 112) + u'.'}});
        // Index 101 is column 102, the first of round 4. The opponent's number no longer ends in
        // 105. Player 3's entry against this player gives no fault: an entry that cannot be read
        // is not compared with the other side.
        rij("a round entry one column to the left", [](QStringList &r) { r[14].remove(101, 1); },
            {{15, 102, 10, u"Regel 15: "_qs + Partijvorm(4, 102) + u'.'}});
        // The sign stands in the right column, but the entry accepts 1, 0 and = there and nothing
        // else.
        rij("a result sign the layout does not have", [](QStringList &r) { Zet(r, 14, 99, u"+"_qs); },
            {{14, 92, 10, u"Regel 14: "_qs + Partijvorm(3, 92) + u'.'}});
        // The made line ends at 121, so the x is column 122 and belongs to no round.
        rij("text after the last round", [](QStringList &r) { r[13] += u'x'; },
            {{14, 122, 1,
              u"Regel 14 loopt door na de partij van ronde 5: na kolom 121 hoort niets meer te staan."_qs}});
        rij("a line break inside a line",
            [](QStringList &r) {
                // The rest of the line must be copied before the line is cut short. Columns 1 to
                // 22 hold the number and "Bos, Els"; the remainder starts with the blanks of 23 to
                // 48 and the one in front of 987, which makes the 27 spaces in the message.
                r.insert(15, r[14].mid(22));
                r[14].truncate(22);
            },
            {{15, 1, 22,
              u"Regel 15 houdt op na kolom 22, maar een spelerregel loopt door tot en met de punten in kolom 84."_qs},
             {16, 1, 27, u"Regel 16 begint met 27 spaties; een rapportregel begint in kolom 1 met zijn code."_qs}});

        // Lines that are no report lines.
        rij("a dropped file's address as a line",
            [](QStringList &r) { r.insert(13, u"file:///home/wl/Downloads/KLASSIEK.zip"_qs); },
            {{14, 1, 38,
              u"Regel 14 is geen rapportregel: een rapportregel begint met een code van drie cijfers en een "
              "spatie, zoals 012 of 001."_qs}});
        // A header line with a blank in front gets the general message; the one about 001 is kept
        // for player lines.
        rij("a header line that starts with a blank", [](QStringList &r) { r[1].prepend(u' '); },
            {{2, 1, 1, u"Regel 2 begint met 1 spatie; een rapportregel begint in kolom 1 met zijn code."_qs}});
        // "012 Voorjaars" is 13 characters long, so the tab is column 14.
        rij("a tab in a header line", [](QStringList &r) { r[0] = u"012 Voorjaars\ttoernooi"_qs; },
            {{1, 14, 1,
              u"Regel 1, kolom 14: een tab kan in geen kolom staan; het rapport zet zijn kolommen met spaties."_qs}});

        // The cross-table.
        rij("a result on one side only", [](QStringList &r) { Zet(r, 15, 99, u"1"_qs); },
            {{14, 92, 10,
              u"Speler 1 (De Wit, Jan), ronde 3: wint van speler 2, maar speler 2 wint ook van speler 1."_qs}});
        // Player 2 now names 4, who has no entry in round 4, while player 3 still names 2. Both
        // lines are reported, since both entries are now unanswered.
        rij("an opponent without a game in that round", [](QStringList &r) { Zet(r, 15, 105, u"4"_qs); },
            {{15, 102, 10,
              u"Speler 2 (Bos, Els), ronde 4: speelt tegen speler 4, maar speler 4 heeft in ronde 4 geen partij."_qs},
             {16, 102, 10,
              u"Speler 3 (Van der Berg, Kees), ronde 4: speelt tegen speler 2, maar speler 2 speelt in ronde 4 tegen "
              "speler 4."_qs}});
        // All four columns of the opponent are overwritten, so the number stays right-aligned and
        // the layout passes; the fault is that there is no player 45. Player 2 still names 1 and
        // is reported too.
        rij("an opponent the report does not have", [](QStringList &r) { Zet(r, 14, 92, u"  45"_qs); },
            {{14, 92, 10,
              u"Speler 1 (De Wit, Jan), ronde 3: speelt tegen speler 45, maar het rapport heeft geen speler 45."_qs},
             {15, 92, 10,
              u"Speler 2 (Bos, Els), ronde 3: speelt tegen speler 1, maar speler 1 speelt in ronde 3 tegen speler 45."_qs}});
        rij("a player meeting two opponents in one round", [](QStringList &r) { Zet(r, 17, 102, u"   2 b 1"_qs); },
            {{17, 102, 10,
              u"Speler 4 (Smit, Anna), ronde 4: speelt tegen speler 2, maar speler 2 speelt in ronde 4 tegen speler 3."_qs}});
        rij("two whites", [](QStringList &r) { Zet(r, 15, 97, u"w"_qs); },
            {{14, 92, 10,
              u"Speler 1 (De Wit, Jan), ronde 3: speelt met wit tegen speler 2, maar speler 2 speelt ook met wit."_qs}});
        rij("a draw against a win", [](QStringList &r) { Zet(r, 17, 99, u"1"_qs); },
            {{16, 92, 10,
              u"Speler 3 (Van der Berg, Kees), ronde 3: speelt remise tegen speler 4, maar speler 4 wint."_qs}});
        // Removes player 5. Five lines remain, so number 6 counts as absent as well, although his
        // line is there. His name appears without its last letter because the writer cut it to 33
        // characters, the last of them a blank; the row with the full name reads 34 columns and so
        // shows the A.
        rij("a player line deleted", [](QStringList &r) { r.removeAt(17); },
            {{6, 5, 1, u"Regel 6 noemt 6 spelers, maar het rapport heeft 5 spelerregels."_qs},
             {15, 112, 10,
              u"Speler 2 (Bos, Els), ronde 5: speelt tegen speler 5, maar het rapport heeft geen speler 5."_qs},
             // Player 6 is now above the number of players.
             {17, 112, 10,
              u"Speler 4 (Smit, Anna), ronde 5: speelt tegen speler 6, maar het rapport heeft geen speler 6."_qs},
             {18, 92, 10,
              u"Speler 6 (Van den Heuvel-Groot Schipperen,), ronde 3: speelt tegen speler 5, maar het rapport heeft "
              "geen speler 5."_qs},
             {18, 102, 10,
              u"Speler 6 (Van den Heuvel-Groot Schipperen,), ronde 4: speelt tegen speler 5, maar het rapport heeft "
              "geen speler 5."_qs}});
        rij("a player line twice", [](QStringList &r) { r.append(r[13]); },
            {{6, 5, 1, u"Regel 6 noemt 6 spelers, maar het rapport heeft 7 spelerregels."_qs},
             {20, 5, 4, u"Regel 20: speler 1 staat ook al op regel 14."_qs}});

        // The header.
        rij("the 062 count wrong", [](QStringList &r) { r[5] = u"062 7"_qs; },
            {{6, 5, 1, u"Regel 6 noemt 7 spelers, maar het rapport heeft 6 spelerregels."_qs}});
        // The fault has length 0, since there is no text to mark, and the message gives the number
        // that belongs there.
        rij("no count after 062", [](QStringList &r) { r[5] = u"062 "_qs; },
            {{6, 5, 0, u"Regel 6: na \"062 \" hoort het aantal spelers te staan: 6."_qs}});
        // A missing line has no place of its own, so the fault points to the start of the report
        // with length 0. Lines below it move up by one without being reported.
        rij("the 062 line deleted", [](QStringList &r) { r.removeAt(5); },
            {{1, 1, 0, u"Het rapport heeft geen regel 062 met het aantal spelers (6)."_qs}});
        // Dates on the 132 line start at the same columns as the entries of their rounds and are
        // eight wide: 102 to 109 for round 4.
        rij("a 132 date missing", [](QStringList &r) { Zet(r, 13, 102, QString(8, u' ')); },
            {{13, 102, 8, u"Regel 13 heeft geen datum voor ronde 4 (kolom 102 tot en met 109)."_qs}});
        // The dates of rounds 4 and 5 move along, but the line is reported once, at round 3.
        rij("a 132 date one column right", [](QStringList &r) { VoegIn(r, 13, 92, u" "_qs); },
            {{13, 92, 8, u"Regel 13: de datum van ronde 3 staat niet als jj/mm/dd in kolom 92 tot en met 99."_qs}});
        rij("the tournament's dates in their form",
            [](QStringList &r) {
                r[3] = u"042 2024/03/12"_qs;
                // Blanks after the date are accepted.
                r[4] = u"052 2024/03/26  "_qs;
            },
            {});
        // The whole typed date is marked, ten characters from column 5, and quoted in the message.
        rij("a start date as a director types it", [](QStringList &r) { r[3] = u"042 12-03-2024"_qs; },
            {{4, 5, 10, u"Regel 4: de begindatum \"12-03-2024\" staat niet als JJJJ/MM/DD (zoals 2024/03/12)."_qs}});
        // The form is right but February has no 30th day, so the check has to look at the calendar
        // and not just at digits and slashes.
        rij("an end date that is no day", [](QStringList &r) { r[4] = u"052 2024/02/30"_qs; },
            {{5, 5, 10, u"Regel 5: de einddatum \"2024/02/30\" staat niet als JJJJ/MM/DD (zoals 2024/03/12)."_qs}});
        // Column 4 holds the 2 of the year, so the blank is missing; the date is still read from
        // column 5 and comes out as "024/03/12", nine characters, which gives the second fault.
        rij("a date without its blank after 042", [](QStringList &r) { r[3] = u"0422024/03/12"_qs; },
            {{4, 4, 1, u"Regel 4: na de code 042 hoort in kolom 4 een spatie te staan."_qs},
             {4, 5, 9, u"Regel 4: de begindatum \"024/03/12\" staat niet als JJJJ/MM/DD (zoals 2024/03/12)."_qs}});

        // Characters the file cannot hold, by line and column.
        rij("an arrow in the place", [](QStringList &r) { r[1] = u"022 Z\u00fcrich \u2192 Bern"_qs; },
            {{2, 12, 1,
              u"Regel 2, kolom 12: het teken \"\u2192\" (U+2192) kan niet in het bestand staan en zou als \"?\" "
              "worden opgeslagen."_qs}});
        // "012 Voorjaarstoernooi" is 21 characters and the added blank is 22, so the sign starts
        // at 23. QString stores it as two UTF-16 units, hence the length of 2.
        rij("a character beyond the BMP", [](QStringList &r) { r[0] += u" \U0001F600"_qs; },
            {{1, 23, 2,
              u"Regel 1, kolom 23: het teken \"\U0001F600\" (U+1F600) kan niet in het bestand staan en zou als \"?\" "
              "worden opgeslagen."_qs}});
    }
    void bewerkingen()
    {
        QFETCH(QString, tekst);
        QFETCH(QList<Rapportfout>, fouten);
        // The made lines are built anew by the same function that gave the table its lines, so an
        // unedited line matches exactly. Rounds 3 and 5 are the range the report was made with.
        HULP(Vergelijk(ControleerRapport(tekst, Toernooirapport(), 3, 5), fouten));
    }

    // A line whose fields left their columns is flagged, even where the
    // writer itself made it so (the lines are given as made).
    void verschovenGemaakteRegels_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("kolom"); // of the first fault, on line 14
        const QStringList gemaakt = Toernooirapport();
        QStringList lang = gemaakt;
        // The 34 columns of the name give way to 52 characters, so the later fields move 18 to the
        // right and the fault is at the name, column 15.
        lang[13].replace(14, 34, QString(51, u'x') + u' '); // a 52-character name pushes every field right
        QTest::newRow("a name of 52 characters") << lang << 15;
        QStringList zonderJaar = gemaakt;
        // A blank year is no fault by itself. The points move from column 82 to 78, where the line
        // should be blank, and that is what gets reported.
        zonderJaar[13].remove(69, 4); // no birth year pulls the points and entries left
        QTest::newRow("a list line without birth year") << zonderJaar << 78;
        QStringList ratingVijf = gemaakt;
        // The rating becomes 11843 and the federation and the rest move one column; the fault is
        // at the rating.
        ratingVijf[13].insert(48, u'1'); // a five-digit rating pushes the rest right
        QTest::newRow("a rating of five digits") << ratingVijf << 49;
    }
    void verschovenGemaakteRegels()
    {
        QFETCH(QStringList, regels);
        QFETCH(int, kolom);
        // The same lines serve as the text and as the made lines, so matching them does not excuse
        // a shifted line.
        const QList<Rapportfout> fouten = ControleerRapport(Rapporttekst(regels), regels, 3, 5);
        // Must come before first(), which may not be called on an empty list.
        QVERIFY2(!fouten.isEmpty(), "a line out of its columns passed");
        QCOMPARE(fouten.first().regel, 14);
        QCOMPARE(fouten.first().kolom, kolom);
    }

    // The writer's output where the pages hold odd cases passes the check
    // itself, without being excused as made.
    void schrijverEnControleEens_data()
    {
        QTest::addColumn<QStringList>("regels");
        QTest::addColumn<int>("rmin");
        QTest::addColumn<int>("rmax");
        // The first game gives no entries for A and B, while C and D have an ordinary game: blank
        // entries beside filled ones must pass.
        Rondepartijen onbekend{"Rondepartijen"};
        ZetSpel(onbekend, 1, 1, u"A"_qs, u"B"_qs, u"+-"_qs);
        ZetSpel(onbekend, 1, 2, u"C"_qs, u"D"_qs, u"1-0"_qs);
        QTest::newRow("an unrecognised result") << Rapportregels(onbekend, 1, 1) << 1 << 1;
        // Round 2 has no games and so brings no date. With rounds 1 to 3 the column of round 2
        // stays empty on the player lines, and the check must accept that.
        Rondepartijen leeg{"Rondepartijen"};
        ZetSpel(leeg, 1, 1, u"A"_qs, u"B"_qs, u"1-0"_qs, u"25/01/07"_qs);
        ZetSpel(leeg, 3, 1, u"B"_qs, u"A"_qs, u"rem"_qs, u"25/01/21"_qs);
        QTest::newRow("a round without games") << Rapportregels(leeg, 1, 3) << 1 << 3;
        // The range 3 to 1 holds no round, so the check must cope with lines without entries.
        QTest::newRow("first round after the last") << Rapportregels(leeg, 3, 1) << 3 << 1;
        Rondepartijen vol{"Rondepartijen"};
        for (int k = 1; k <= MaxNuitslagenPerRonde; ++k) {
            ZetSpel(vol, 1, k, QString::number(k), QString::number(k + 100), u"1-0"_qs);
            // Round 2 pairs k + 100 with 101 - k: 101 plays 100, 102 plays 99, and so on to 1.
            // Everyone plays once in both rounds, and nobody meets the opponent of round 1 again,
            // since k and 101 - k are never equal.
            ZetSpel(vol, 2, k, QString::number(k + 100), QString::number(101 - k), u"0-1"_qs);
        }
        QTest::newRow("200 players") << Rapportregels(vol, 1, 2) << 1 << 2;
        // The list's values at every width the writer keeps in their columns.
        Rondepartijen twee{"Rondepartijen"};
        ZetSpel(twee, 1, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        // Numbers wider than seven digits, a rating of three digits without a blank in front and a
        // year of two digits: the writer has to place them so that the check finds nothing.
        const QList<std::optional<Lijstgegevens>> lang{Lijstgegevens{u"1843"_qs, u"12345678"_qs, u"1971"_qs},
                                                       Lijstgegevens{u"987"_qs, u"1234567890"_qs, u"80"_qs}};
        QTest::newRow("federation numbers of eight and ten digits, a short birth year")
            << Rapportregels(twee, 1, 1, lang) << 1 << 1;
        // Values with blanks in or around them, a number of fourteen digits, and words or a full
        // date where a year belongs. The made line must stay in its columns whatever the list
        // holds.
        const QList<std::optional<Lijstgegevens>> rommel{
            Lijstgegevens{u" 1843 "_qs, u"12345678901234"_qs, u"onbekend"_qs},
            Lijstgegevens{u"18 43"_qs, u"-"_qs, u"1975-03-01"_qs}};
        QTest::newRow("list values that are no numbers or too long") << Rapportregels(twee, 1, 1, rommel) << 1 << 1;
        QTest::newRow("a federation of three blanks") << Rapportregels(twee, 1, 1, {}, u"   "_qs) << 1 << 1;
        // Padded to the three columns of the field, so a blank within the federation is accepted,
        // as are the three blanks in the row before.
        QTest::newRow("a federation with a blank") << Rapportregels(twee, 1, 1, {}, u"NL "_qs) << 1 << 1;
    }
    void schrijverEnControleEens()
    {
        QFETCH(QStringList, regels);
        QFETCH(int, rmin);
        QFETCH(int, rmax);
        // An empty list means that Rapportregels() failed, and there would be no report to check.
        QVERIFY(!regels.isEmpty());
        // The made lines are passed as an empty list, so no line can pass merely because the
        // writer made it.
        HULP(Vergelijk(ControleerRapport(Rapporttekst(regels), {}, rmin, rmax), {}));
    }

    // An opponent's number above the number of players names no player, even
    // where a line carries that number.
    void tegenstanderBovenHetAantal()
    {
        Rondepartijen twee{"Rondepartijen"};
        ZetSpel(twee, 1, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        QStringList regels = Rapportregels(twee, 1, 1);
        // Renumbers player 2 as 9 and, on the next line, lets player 1 name 9, so the two lines
        // seem to fit together. The report has two players, which makes 9 too high all the same.
        Zet(regels, 15, 5, u"   9"_qs);
        Zet(regels, 14, 92, u"   9"_qs);
        HULP(Vergelijk(
            ControleerRapport(Rapporttekst(regels), {}, 1, 1),
            {{14, 92, 10, u"Speler 1 (A), ronde 1: speelt tegen speler 9, maar het rapport heeft geen speler 9."_qs}}));
    }

    // Where the pages give the writer a contradiction, it is named whether a
    // line involved was edited or not: a reader of the file refuses it all the same.
    void eigenaardighedenVanDeSchrijver_data()
    {
        QTest::addColumn<QStringList>("gemaakt");
        QTest::addColumn<int>("bewerkt"); // the line whose blank rating is typed in, or 0
        QTest::addColumn<QList<Rapportfout>>("fouten");
        Rondepartijen zelf{"Rondepartijen"};
        ZetSpel(zelf, 1, 1, u"A"_qs, u"A"_qs, u"1-0"_qs);
        ZetSpel(zelf, 1, 2, u"B"_qs, u"C"_qs, u"1-0"_qs);
        QTest::newRow("a player against himself")
            << Rapportregels(zelf, 1, 1) << 0
            << QList<Rapportfout>{{14, 92, 10, u"Speler 1 (A), ronde 1: speelt tegen zichzelf."_qs}};
        // The same fault is expected when his line differs from the made one, so editing it
        // neither hides nor doubles the message.
        QTest::newRow("a player against himself, his line edited")
            << Rapportregels(zelf, 1, 1) << 14
            << QList<Rapportfout>{{14, 92, 10, u"Speler 1 (A), ronde 1: speelt tegen zichzelf."_qs}};
        // A has room for one entry per round and the later game, against C, is the one that stays.
        // B still names player 1, so the contradiction shows on B's line, 15.
        Rondepartijen tweemaal{"Rondepartijen"};
        ZetSpel(tweemaal, 1, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        ZetSpel(tweemaal, 1, 2, u"A"_qs, u"C"_qs, u"rem"_qs);
        QTest::newRow("two games in one round")
            << Rapportregels(tweemaal, 1, 1) << 0
            << QList<Rapportfout>{
                   {15, 92, 10,
                    u"Speler 2 (B), ronde 1: speelt tegen speler 1, maar speler 1 speelt in ronde 1 tegen "
                    "speler 3."_qs}};
        // Now the line with the fault is itself the edited one; the expected list is the same as
        // in the row before.
        QTest::newRow("two games in one round, the first opponent's line edited")
            << Rapportregels(tweemaal, 1, 1) << 15
            << QList<Rapportfout>{
                   {15, 92, 10,
                    u"Speler 2 (B), ronde 1: speelt tegen speler 1, maar speler 1 speelt in ronde 1 tegen "
                    "speler 3."_qs}};
    }
    void eigenaardighedenVanDeSchrijver()
    {
        QFETCH(QStringList, gemaakt);
        QFETCH(int, bewerkt);
        QFETCH(QList<Rapportfout>, fouten);
        QStringList regels = gemaakt;
        // Typing 1500 into the blank rating makes the line differ from the made one without
        // breaking its layout, so no extra fault can come from the edit.
        if (bewerkt > 0)
            Zet(regels, bewerkt, 49, u"1500"_qs);
        // gemaakt is passed as it was before the edit, so the check can see which line was
        // changed.
        HULP(Vergelijk(ControleerRapport(Rapporttekst(regels), gemaakt, 1, 1), fouten));
    }
};

QTEST_GUILESS_MAIN(TstRapportcontrole)
#include "tst_rapportcontrole.moc"
