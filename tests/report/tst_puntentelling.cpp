// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Points and ranks of FIDE's report, from the games as the results pages give
// them: the cross-table's entries, byes and rounds not played included.

#include "Hulp.h"
#include "Testtoernooien.h"
#include "report/Puntentelling.h"
#include "report/Spelerslijst.h"

#include <QTest>

namespace {

// "2:A-B:1-0" is game of round 2, A white, B black; "1:C-:1-0" a row with C alone.
Rondepartijen Rondes(const QStringList &partijen)
{
    // Collects the games per round; the order of the list decides the order of the games, and with
    // it the players' numbers.
    Rondepartijen t{"Rondepartijen"};
    for (const QString &partij : partijen) {
        const QStringList delen = partij.split(u':');
        const int ronde = delen[0].toInt();
        // A side left empty gives an empty name: "C-" splits into "C" and "", "-C" into "" and
        // "C". The result is split off by the colons first, so the dash in "1-0" or "+-" does no
        // harm here.
        const QStringList spelers = delen[1].split(u'-');
        // Games are numbered from 1 within their round, so the next number is one more than the
        // games already there.
        ZetSpel(t, ronde, int(t[ronde].size()) + 1, spelers[0], spelers[1], delen[2]);
    }
    return t;
}

} // namespace

// Checks the scoring from both ends: whole tables built from games by stand(), and the separate
// steps (points per sign, ranks, text of the points) on bare values. Points are counted in halves
// as integers, so a draw is 1, a win 2, and equal totals compare exactly.
class TstPuntentelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stand_data()
    {
        QTest::addColumn<QStringList>("partijen");
        QTest::addColumn<int>("rondes"); // rounds 1 up to this one are reported
        // Per player, player 1 first: name, the entries, points and rank.
        QTest::addColumn<QStringList>("stand");
        // Players are numbered as they appear: A 1, B 2, C 3, D 4. C and D share rank 2, which
        // uses up rank 3 as well, so B comes fourth.
        QTest::newRow("won, lost and drawn; equal points share a rank")
            << QStringList{u"1:A-B:1-0"_qs, u"1:C-D:rem"_qs} << 1
            << QStringList{u"A|   2 w 1  | 1.0|1"_qs, u"B|   1 b 0  | 0.0|4"_qs, u"C|   4 w =  | 0.5|2"_qs,
                           u"D|   3 b =  | 0.5|2"_qs};
        // A win for the player who sits alone becomes U with opponent 0000, worth the same 1.0 as
        // B's win over the board, so both rank first.
        QTest::newRow("a bye given by the pairing counts its whole point")
            << QStringList{u"1:A-B:0-1"_qs, u"1:C-:1-0"_qs} << 1
            << QStringList{u"A|   2 w 0  | 0.0|3"_qs, u"B|   1 b 1  | 1.0|1"_qs, u"C|0000 - U  | 1.0|1"_qs};
        // A draw in a row with one player becomes H and counts 0.5.
        QTest::newRow("a half-point bye")
            << QStringList{u"1:A-B:1-0"_qs, u"1:C-:rem"_qs} << 1
            << QStringList{u"A|   2 w 1  | 1.0|1"_qs, u"B|   1 b 0  | 0.0|3"_qs, u"C|0000 - H  | 0.5|2"_qs};
        // The lone player's own side has the 0 here, which makes the entry Z; C then shares rank 2
        // with B, who lost his game.
        QTest::newRow("a bye without a point")
            << QStringList{u"1:A-B:1-0"_qs, u"1:C-:0-1"_qs} << 1
            << QStringList{u"A|   2 w 1  | 1.0|1"_qs, u"B|   1 b 0  | 0.0|2"_qs, u"C|0000 - Z  | 0.0|2"_qs};
        QTest::newRow("a bye whose result cannot be read gives nothing")
            << QStringList{u"1:C-:+-"_qs} << 1 << QStringList{u"C|0000 - Z  | 0.0|1"_qs};
        // C gets number 1 from his bye, before A (2) and B (3) appear, so A's entry in round 2
        // names opponent 1. C's two points are the bye and the win with black.
        QTest::newRow("the player of a bye row is numbered where he first appears")
            << QStringList{u"1:C-:1-0"_qs, u"1:A-B:1-0"_qs, u"2:A-C:0-1"_qs, u"2:B-:1-0"_qs} << 2
            << QStringList{u"C|0000 - U     2 b 1  | 2.0|1"_qs, u"A|   3 w 1     1 w 0  | 1.0|2"_qs,
                           u"B|   2 b 0  0000 - U  | 1.0|2"_qs};
        // For a player in the black cell "0-1" is the won result, so the bye is U and not Z.
        QTest::newRow("a player alone in the black cell")
            << QStringList{u"1:-C:0-1"_qs} << 1 << QStringList{u"C|0000 - U  | 1.0|1"_qs};
        // B and C get a Z entry for round 2 instead of a blank, which keeps the entries of ten
        // characters per round lined up. A and D both reach 1.5 and share rank 1.
        QTest::newRow("a round a player is absent from gives nothing")
            << QStringList{u"1:A-B:1-0"_qs, u"1:C-D:0-1"_qs, u"2:A-D:rem"_qs} << 2
            << QStringList{u"A|   2 w 1     4 w =  | 1.5|1"_qs, u"B|   1 b 0  0000 - Z  | 0.0|3"_qs,
                           u"C|   4 w 0  0000 - Z  | 0.0|3"_qs, u"D|   3 b 1     1 b =  | 1.5|1"_qs};
        // Round 2 has no games at all, yet both players get a Z for it and round 3 keeps its own
        // place.
        QTest::newRow("a round without any game") << QStringList{u"1:A-B:1-0"_qs, u"3:B-A:1-0"_qs} << 3
                                                  << QStringList{u"A|   2 w 1  0000 - Z     2 b 0  | 1.0|1"_qs,
                                                                 u"B|   1 b 0  0000 - Z     1 w 1  | 1.0|1"_qs};
        // Both players stay in the list with their numbers, but neither entry names an opponent or
        // gives a point.
        QTest::newRow("a forfeit the pages write as +- is no result the report knows")
            << QStringList{u"1:A-B:+-"_qs} << 1 << QStringList{u"A|0000 - Z  | 0.0|1"_qs, u"B|0000 - Z  | 0.0|1"_qs};
        // A is listed once, and his entry falls back to Z rather than naming his own number.
        QTest::newRow("the same name as white and black is no game against himself")
            << QStringList{u"1:A-A:1-0"_qs} << 1 << QStringList{u"A|0000 - Z  | 0.0|1"_qs};
    }
    void stand()
    {
        QFETCH(QStringList, partijen);
        QFETCH(int, rondes);
        QFETCH(QStringList, stand);
        // Rapportvorm::Fide asks for the form in which byes and absences are written as entries;
        // bondsrapportZonderVrijeRonden() leaves the argument out and gets the other form.
        const Resultaat<Rapportinhoud> tabel = VulSpelerslijst(Rondes(partijen), 1, rondes, Rapportvorm::Fide);
        QVERIFY2(tabel, qPrintable(tabel.reden()));
        QList<int> punten;
        for (const TSpeler &speler : tabel->Spelers)
            punten.append(Halvepunten(speler, 1, rondes));
        // The ranks come back in the order of the points passed in, so index i means the same
        // player in Spelers, punten and plaatsen.
        const QList<int> plaatsen = Plaatsen(punten);
        QStringList gevonden;
        for (qsizetype i = 0; i < tabel->Spelers.size(); ++i) {
            const TSpeler &speler = tabel->Spelers[i];
            QString vakken;
            // Scores is indexed by round number, so it is read from 1.
            for (int r = 1; r <= rondes; ++r)
                vakken += speler.Scores[r];
            gevonden.append(speler.Naam + u'|' + vakken + u'|' + Puntentekst(punten[i]) + u'|'
                            + QString::number(plaatsen[i]));
        }
        QCOMPARE(gevonden, stand);
    }

    // The federation's report is left as it was: no bye numbered, a round without a game blank.
    void bondsrapportZonderVrijeRonden()
    {
        // C's bye is the first row, yet C gets no number, so A is player 1 and B player 2. Round 2
        // has just A against himself.
        const Resultaat<Rapportinhoud> tabel =
            VulSpelerslijst(Rondes({u"1:C-:1-0"_qs, u"1:A-B:1-0"_qs, u"2:A-A:1-0"_qs}), 1, 2);
        QVERIFY2(tabel, qPrintable(tabel.reden()));
        QCOMPARE(tabel->Spelers.size(), 2);
        QCOMPARE(tabel->Spelers[0].Naam, u"A"_qs);
        // A's own number stands as the opponent, with the colour and result of the black side; in
        // FIDE's form the same game gives a Z entry.
        QCOMPARE(tabel->Spelers[0].Scores[2], u"   1 b 0  "_qs);
        // B has no game in round 2: ten blanks, the width of one entry, and no Z.
        QCOMPARE(tabel->Spelers[1].Scores[2], QString(10, u' '));
    }

    void uitslagteken_data()
    {
        QTest::addColumn<QChar>("teken");
        QTest::addColumn<int>("halvepunten");
        // Values are half points: 2 for a full point, 1 for a half. The lower-case u gives 0
        // although U gives 2, so the signs are case-sensitive, and a blank entry gives 0 too.
        const QList<std::pair<char16_t, int>> tekens{{u'1', 2}, {u'+', 2}, {u'W', 2}, {u'F', 2}, {u'U', 2},
                                                     {u'=', 1}, {u'D', 1}, {u'H', 1}, {u'0', 0}, {u'-', 0},
                                                     {u'L', 0}, {u'Z', 0}, {u' ', 0}, {u'u', 0}};
        for (const auto &[teken, halvepunten] : tekens)
            QTest::addRow("%c", char(teken)) << QChar(teken) << halvepunten;
    }
    void uitslagteken()
    {
        QFETCH(QChar, teken);
        QFETCH(int, halvepunten);
        QCOMPARE(Halvepunten(teken), halvepunten);
    }

    void plaatsen_data()
    {
        QTest::addColumn<QList<int>>("punten");
        QTest::addColumn<QList<int>>("plaatsen");
        QTest::newRow("nobody") << QList<int>{} << QList<int>{};
        QTest::newRow("all equal") << QList<int>{2, 2, 2} << QList<int>{1, 1, 1};
        // A rank is one more than the number of players with more points: both threes have one
        // player above them and get 2, the zero has three above it and gets 4.
        QTest::newRow("a tie in the middle") << QList<int>{6, 3, 3, 0} << QList<int>{1, 2, 2, 4};
        // The result keeps the input's order: the two sevens get 1 at their own places, the three
        // gets 3 and the zero 4.
        QTest::newRow("in start order, not in rank order") << QList<int>{0, 7, 3, 7} << QList<int>{4, 1, 3, 1};
    }
    void plaatsen()
    {
        QFETCH(QList<int>, punten);
        QFETCH(QList<int>, plaatsen);
        QCOMPARE(Plaatsen(punten), plaatsen);
    }

    void puntentekst_data()
    {
        QTest::addColumn<int>("halvepunten");
        QTest::addColumn<QString>("tekst");
        // The text is four characters wide with a blank in front below ten points, so the decimal
        // points line up.
        QTest::newRow("none") << 0 << u" 0.0"_qs;
        QTest::newRow("a half") << 1 << u" 0.5"_qs;
        // 21 halves make 10.5, which fills the four characters exactly.
        QTest::newRow("ten and a half") << 21 << u"10.5"_qs;
        QTest::newRow("fifty rounds won") << 100 << u"50.0"_qs;
    }
    void puntentekst()
    {
        QFETCH(int, halvepunten);
        QFETCH(QString, tekst);
        QCOMPARE(Puntentekst(halvepunten), tekst);
    }
};

QTEST_GUILESS_MAIN(TstPuntentelling)
#include "tst_puntentelling.moc"
