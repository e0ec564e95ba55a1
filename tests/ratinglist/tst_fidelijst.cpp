// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FIDE's list read by its fixed columns and turned into the three lists of the
// national layout, a line at a time, whatever blocks it comes in.

#include "Fideregels.h"
#include "ratinglist/Fidelijst.h"

#include <QTest>

namespace {

// The fields run number, name, federation, sex, title, woman's title, ratings, games, birth year,
// flag; both triples are in the order standard, rapid, blitz. The blank rapid games give the rapid
// line an empty field that the other two lack.
const Fidetestspeler Carlsen{"1503014", "Carlsen, Magnus",        "NOR",           "M",    "GM",
                             "",        {"2830", "2823", "2886"}, {"9", "", "12"}, "1990", ""};
const Fidetestspeler Bos{"1000001", "Bos, Els", "NED", "F", "", "WFM", {"1987", "", ""}, {"", "", ""}, "0000", "wi"};

// The three lists' lines of one player, standard, rapid and blitz.
using Drie = QList<QByteArray>;

struct Omgezet
{
    Resultaat<Fideomzetting> omzetting;
    std::array<QByteArray, Fidesoorten> lijsten;
};

// The text handed over in blocks of blokgrootte bytes.
Omgezet Zet(const QByteArray &tekst, qsizetype blokgrootte)
{
    Omgezet uit{Fideomzetting{}, {}};
    std::array<Blokschrijver, Fidesoorten> doelen;
    // Each writer captures its own soort by value but uit by reference, so uit must stay in place
    // for as long as omzetter can write.
    for (int soort = 0; soort < Fidesoorten; ++soort)
        doelen[soort] = [&uit, soort](QByteArrayView bytes) -> Resultaat<void> {
            uit.lijsten[soort].append(bytes);
            return {};
        };
    Fidelijstomzetter omzetter(doelen);
    // An empty text hands over no block at all and leaves the verdict to sluitAf. blokgrootte must
    // be above zero, or begin would not move on.
    for (qsizetype begin = 0; begin < tekst.size(); begin += blokgrootte) {
        // The last block is cut to what remains, as first() may not reach past the view: ten bytes
        // in blocks of seven go over as seven and three.
        if (const Resultaat<void> gelezen = omzetter.voegToe(
                QByteArrayView(tekst).sliced(begin).first(std::min(blokgrootte, tekst.size() - begin)));
            !gelezen) {
            uit.omzetting = gelezen.fout();
            return uit;
        }
    }
    // voegToe cannot know that a last line without a line end is complete; sluitAf closes it and
    // gives the verdict on the list with its counts.
    uit.omzetting = omzetter.sluitAf();
    return uit;
}

QByteArray Tekst(const QList<QByteArray> &regels)
{
    return regels.join("\r\n") + "\r\n";
}

} // namespace

// Goes from the parts to the whole: one player's line, the header, then complete texts through
// Zet. Qt Test runs each private slot as a test and feeds it the rows of the slot with the same
// name plus _data.
class TstFidelijst : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regel_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<Drie>("lijstregels"); // standard, rapid, blitz; none when the line is damaged
        QTest::addColumn<QString>("reden");

        // The output order is number, name, title, federation, rating, games, birth year, sex. The
        // three lines differ in rating and games alone; the blank rapid games leave nothing
        // between two semicolons.
        QTest::newRow("every column") << Fideregel(Carlsen)
                                      << Drie{"1503014;Carlsen, Magnus;GM;NOR;2830;9;1990;M\r\n",
                                              "1503014;Carlsen, Magnus;GM;NOR;2823;;1990;M\r\n",
                                              "1503014;Carlsen, Magnus;GM;NOR;2886;12;1990;M\r\n"}
                                      << QString();
        // WFM fills the one title field because the open title is blank, F is written as V, and
        // 0000 becomes an empty field. A missing rapid or blitz rating does not drop the player
        // from that list.
        QTest::newRow("a woman's title only, no rapid or blitz, year 0000")
            << Fideregel(Bos)
            << Drie{"1000001;Bos, Els;WFM;NED;1987;;;V\r\n", "1000001;Bos, Els;WFM;NED;;;;V\r\n",
                    "1000001;Bos, Els;WFM;NED;;;;V\r\n"}
            << QString();
        QTest::newRow("no rating at all")
            << Fideregel({"1000002", "Kok, Ko", "NED", "M", "", "", {}, {}, "2011", ""})
            << Drie{"1000002;Kok, Ko;;NED;;;2011;M\r\n", "1000002;Kok, Ko;;NED;;;2011;M\r\n",
                    "1000002;Kok, Ko;;NED;;;2011;M\r\n"}
            << QString();
        QTest::newRow("a CR at the end") << Fideregel(Carlsen) + '\r'
                                         << Drie{"1503014;Carlsen, Magnus;GM;NOR;2830;9;1990;M\r\n",
                                                 "1503014;Carlsen, Magnus;GM;NOR;2823;;1990;M\r\n",
                                                 "1503014;Carlsen, Magnus;GM;NOR;2886;12;1990;M\r\n"}
                                         << QString();
        // The federation fills characters 77 to 79, so the cut falls right behind it; the columns
        // past the end read as blank.
        QTest::newRow("trailing blanks cut after the federation")
            << Fideregel({"1000003", "Wit, Jan de", "NED", "", "", "", {}, {}, "", ""}).left(79)
            << Drie{"1000003;Wit, Jan de;;NED;;;;\r\n", "1000003;Wit, Jan de;;NED;;;;\r\n",
                    "1000003;Wit, Jan de;;NED;;;;\r\n"}
            << QString();
        QTest::newRow("a birth year of two digits is none")
            << Fideregel({"1000004", "Ek, Bo", "SWE", "M", "", "", {}, {}, "88", ""})
            << Drie{"1000004;Ek, Bo;;SWE;;;;M\r\n", "1000004;Ek, Bo;;SWE;;;;M\r\n", "1000004;Ek, Bo;;SWE;;;;M\r\n"}
            << QString();

        // Cut at 50 characters the line is damaged, while the one cut at 79 passes. The empty Drie
        // in the damaged rows is not compared, as regel() returns once the reason matches.
        QTest::newRow("short line") << Fideregel(Carlsen).left(50) << Drie{} << u"de regel is te kort (50 tekens)"_qs;
        QTest::newRow("no number") << Fideregel({"", "Carlsen, Magnus"}) << Drie{}
                                   << u"de regel begint niet met een FIDE-nummer"_qs;
        QTest::newRow("letters in the number")
            << Fideregel({"15O3014", "Carlsen, Magnus"}) << Drie{} << u"de regel begint niet met een FIDE-nummer"_qs;
        QTest::newRow("no name") << Fideregel({"1503014", ""}) << Drie{} << u"de regel heeft geen naam"_qs;
        // The reason gives the column's place counted from 1, both ends included: six characters
        // for this rating, four for the games in the next row.
        QTest::newRow("letters in the rapid rating")
            << Fideregel({"1503014", "Carlsen, Magnus", "NOR", "M", "", "", {"", "28x3", ""}, {}, "", ""}) << Drie{}
            << u"de rating in teken 127 tot 132 is geen getal"_qs;
        QTest::newRow("letters in the blitz games")
            << Fideregel({"1503014", "Carlsen, Magnus", "NOR", "M", "", "", {"", "", "2886"}, {"", "", "1o"}, "", ""})
            << Drie{} << u"het aantal partijen in teken 146 tot 149 is geen getal"_qs;
        // The semicolon separates the fields of the output, so one inside a name would shift the
        // fields behind it.
        QTest::newRow("a semicolon in the name")
            << Fideregel({"1503014", "Carlsen; Magnus"}) << Drie{} << u"de regel bevat een puntkomma of stuurteken"_qs;
        // The explicit length keeps the NUL: eight bytes up to the comma, the NUL and six letters
        // make 15. Without it the array would end before the NUL.
        QTest::newRow("a NUL byte") << Fideregel({"1503014", QByteArray("Carlsen,\0Magnus", 15)}) << Drie{}
                                    << u"de regel bevat een puntkomma of stuurteken"_qs;
    }
    void regel()
    {
        QFETCH(QByteArray, regel);
        QFETCH(Drie, lijstregels);
        QFETCH(QString, reden);
        const Resultaat<Fidespeler> speler = LeesFideregel(regel);
        // A good line has an empty reason, so this one comparison serves both sorts of row, and a
        // line wrongly refused fails here, before speler is dereferenced.
        QCOMPARE(speler.reden(), reden);
        if (!speler)
            return;
        Drie gemaakt;
        for (int soort = 0; soort < Fidesoorten; ++soort)
            gemaakt.append(Lijstregel(*speler, soort));
        QCOMPARE(gemaakt, lijstregels);
    }

    void kopregel_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<QString>("reden");
        QTest::newRow("FIDE's header") << Fidekop() << QString();
        QTest::newRow("with CR and trailing blanks") << Fidekop() + "   \r" << QString();
        QTest::newRow("the national list's header")
            << QByteArray("Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse")
            << u"de eerste regel is niet de kopregel van FIDE's lijst, die \"ID Number\" heeft vanaf teken 1"_qs;
        // The blank goes in behind character 70, so headings before it keep their places and "Fed"
        // slides from 77 to 78, the first one found wrong.
        QTest::newRow("a column moved one place")
            << QByteArray(Fidekop()).insert(70, ' ')
            << u"de eerste regel is niet de kopregel van FIDE's lijst, die \"Fed\" heeft vanaf teken 77"_qs;
        QTest::newRow("cut before the flag")
            << Fidekop().left(158)
            << u"de eerste regel is niet de kopregel van FIDE's lijst, die \"Flag\" heeft vanaf teken 159"_qs;
        QTest::newRow("a player's line") << Fideregel(Carlsen)
                                         << u"de eerste regel is niet de kopregel van FIDE's lijst, die \"ID "
                                            "Number\" heeft vanaf teken 1"_qs;
    }
    void kopregel()
    {
        QFETCH(QByteArray, regel);
        QFETCH(QString, reden);
        QCOMPARE(KeurFidekopregel(regel).reden(), reden);
    }

    // The whole text, in blocks that split lines anywhere.
    void omzetting_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QString>("reden");
        QTest::addColumn<qsizetype>("spelers");
        QTest::addColumn<qsizetype>("overgeslagen");

        QTest::newRow("two players, CR LF")
            << Tekst({Fidekop(), Fideregel(Carlsen), Fideregel(Bos)}) << QString() << qsizetype(2) << qsizetype(0);
        QTest::newRow("LF only, no line end at the end")
            << Fidekop() + '\n' + Fideregel(Carlsen) + '\n' + Fideregel(Bos) << QString() << qsizetype(2)
            << qsizetype(0);
        QTest::newRow("empty lines are passed over")
            << Tekst({Fidekop(), Fideregel(Carlsen), "", "   ", Fideregel(Bos), ""}) << QString() << qsizetype(2)
            << qsizetype(0);
        // 199 good lines, numbered 2000000 to 2000198, and one cut short. One damaged line in 200
        // is tolerated and counted in overgeslagen; two in three, in the next row, fail the whole
        // list.
        QList<QByteArray> regels{Fidekop()};
        for (int i = 0; i < 199; ++i)
            regels.append(Fideregel({QByteArray::number(2000000 + i), "Speler, Een"}));
        regels.append(Fideregel(Carlsen).left(40));
        QTest::newRow("one damaged line in two hundred is passed over")
            << Tekst(regels) << QString() << qsizetype(199) << qsizetype(1);
        QTest::newRow("two damaged lines in three")
            << Tekst({Fidekop(), Fideregel(Carlsen), "kapot", Fideregel({"", "Geen, Nummer"})})
            << u"van de 3 regels van de FIDE-lijst zijn er 2 beschadigd (regel 3: de regel is te kort (5 tekens); "
               "regel 4: de regel begint niet met een FIDE-nummer)"_qs
            << qsizetype(0) << qsizetype(0);
        QTest::newRow("the national list")
            << QByteArray("Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n"
                          "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n")
            << u"het bestand is geen FIDE-lijst: de eerste regel is niet de kopregel van FIDE's lijst, die \"ID "
               "Number\" heeft vanaf teken 1"_qs
            << qsizetype(0) << qsizetype(0);
        QTest::newRow("empty") << QByteArray() << u"het bestand is leeg"_qs << qsizetype(0) << qsizetype(0);
        QTest::newRow("the header alone")
            << Tekst({Fidekop()}) << u"de FIDE-lijst bevat geen spelers"_qs << qsizetype(0) << qsizetype(0);
        // No line end ever comes, so the reader has to give up by length, with the same reason
        // whether the 5000 bytes arrive at once or one by one.
        QTest::newRow("a line without end")
            << Tekst({Fidekop()}) + QByteArray(5000, 'x')
            << u"regel 2 is langer dan 1024 tekens: dit is geen FIDE-lijst"_qs << qsizetype(0) << qsizetype(0);
    }
    void omzetting()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QString, reden);
        QFETCH(qsizetype, spelers);
        QFETCH(qsizetype, overgeslagen);
        const Omgezet heel = Zet(tekst, std::max<qsizetype>(tekst.size(), 1));
        QCOMPARE(heel.omzetting.reden(), reden);
        // Size 1 parts every CR from its LF. Sizes 160 and 161 end inside the header's "Flag",
        // which fills characters 159 to 162.
        for (const qsizetype blok : {1, 7, 160, 161, 163}) {
            const Omgezet inStukken = Zet(tekst, blok);
            QCOMPARE(inStukken.omzetting.reden(), reden);
            // Compared for failing texts as well: what was written before the failure must not
            // depend on the blocks either.
            QCOMPARE(inStukken.lijsten, heel.lijsten);
        }
        if (!heel.omzetting)
            return;
        QCOMPARE(heel.omzetting->spelers, spelers);
        QCOMPARE(heel.omzetting->overgeslagen, overgeslagen);
        for (const QByteArray &lijst : heel.lijsten) {
            QVERIFY(lijst.startsWith(Lijstkopregel.toByteArray()));
            // One line end for the header and one for each player, so two players give 3; a
            // skipped line adds none.
            QCOMPARE(lijst.count('\n'), spelers + 1);
        }
    }

    // Each kind's list takes its own rating column.
    void drieLijsten()
    {
        const Omgezet omgezet = Zet(Tekst({Fidekop(), Fideregel(Carlsen)}), 64);
        QVERIFY(omgezet.omzetting);
        const QByteArray kop = Lijstkopregel.toByteArray();
        QCOMPARE(omgezet.lijsten[0], kop + "1503014;Carlsen, Magnus;GM;NOR;2830;9;1990;M\r\n");
        QCOMPARE(omgezet.lijsten[1], kop + "1503014;Carlsen, Magnus;GM;NOR;2823;;1990;M\r\n");
        QCOMPARE(omgezet.lijsten[2], kop + "1503014;Carlsen, Magnus;GM;NOR;2886;12;1990;M\r\n");
    }

    // A list that cannot be written stops the reading at once, with the writer's reason.
    void schrijffout()
    {
        std::array<Blokschrijver, Fidesoorten> doelen;
        for (Blokschrijver &doel : doelen)
            doel = [](QByteArrayView) -> Resultaat<void> { return Mislukt(u"de schijf is vol"_qs); };
        Fidelijstomzetter omzetter(doelen);
        // voegToe is expected to succeed although all three writers fail. The writer's reason has
        // to come out of sluitAf unaltered, with no sentence of the reader's own around it.
        QVERIFY(omzetter.voegToe(Tekst({Fidekop(), Fideregel(Carlsen)})));
        QCOMPARE(omzetter.sluitAf().reden(), u"de schijf is vol"_qs);
    }
};

QTEST_GUILESS_MAIN(TstFidelijst)
#include "tst_fidelijst.moc"
