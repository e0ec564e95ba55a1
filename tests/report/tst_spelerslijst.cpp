// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testtoernooien.h"
#include "report/Spelerslijst.h"
#include "state/Grenzen.h"

#include <QTest>

namespace {

// The player list of rounds rmin..rmax, which must be made.
Rapportinhoud Vul(const Rondepartijen &t, int rmin, int rmax)
{
    // Kept as a Resultaat so that a refusal can be reported with its own reason; the content is
    // dereferenced only after the check below.
    const Resultaat<Rapportinhoud> tabel = VulSpelerslijst(t, rmin, rmax);
    if (!tabel) {
        Faal(tabel.reden());
        // QCOMPARE and QVERIFY return without a value, so they cannot be used in a function that
        // returns one; Faal reports the failure and an empty content goes back.
        return {};
    }
    return *tabel;
}

// Three digits and 86 blanks make 89 characters; the dates of the rounds follow from there, ten
// columns a round.
QString Regel132Begin()
{
    return u"132"_qs + QString(86, u' ');
}

} // namespace

// Each test puts games in a Rondepartijen of its own, builds the player list for a range of rounds
// and compares names, score entries and the dates line to the exact blank, since the columns have
// fixed widths.
class TstSpelerslijst : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eenSpel()
    {
        Rondepartijen t{"Rondepartijen"};
        ZetSpel(t, 4, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        Rapportinhoud k;
        HULP(k = Vul(t, 4, 4));
        QCOMPARE(k.Spelers.size(), 2);
        QCOMPARE(k.Spelers[0].Naam, u"A"_qs);
        // Scores is indexed by the round number itself, not by its distance from rmin. An entry is
        // ten wide: the opponent's number in four, then colour and result, each after a blank, and
        // two blanks.
        QCOMPARE(k.Spelers[0].Scores[4], u"   2 w 1  "_qs);
        QCOMPARE(k.Spelers[1].Scores[4], u"   1 b 0  "_qs);
        // The games supply only names here, so the other fields are blanks of full width, not
        // empty strings.
        QCOMPARE(k.Spelers[1].ID, QString(7, u' '));
        QCOMPARE(k.Spelers[1].Rating, QString(4, u' '));
        QCOMPARE(k.Spelers[1].GebJaar, QString(4, u' '));
        QCOMPARE(k.Regel132, Regel132Begin() + u"  24/03/12"_qs);
        // 89 for the beginning and 10 for the single round.
        QCOMPARE(k.Regel132.size(), 99);
    }

    void uitslagen_data()
    {
        QTest::addColumn<QString>("uitslag");
        QTest::addColumn<QString>("wit");
        QTest::addColumn<QString>("zwart");
        QTest::newRow("white wins") << u"1-0"_qs << u"   2 w 1  "_qs << u"   1 b 0  "_qs;
        QTest::newRow("black wins") << u"0-1"_qs << u"   2 w 0  "_qs << u"   1 b 1  "_qs;
        QTest::newRow("draw") << u"rem"_qs << u"   2 w =  "_qs << u"   1 b =  "_qs;
        // An unrecognised result gives ten blanks, as wide as a real entry, so later rounds stay
        // in their columns.
        QTest::newRow("letter case counts") << u"Rem"_qs << QString(10, u' ') << QString(10, u' ');
        QTest::newRow("forfeit not recognised") << u"+-<"_qs << QString(10, u' ') << QString(10, u' ');
        QTest::newRow("cell end") << u"1</"_qs << QString(10, u' ') << QString(10, u' ');
    }
    void uitslagen()
    {
        QFETCH(QString, uitslag);
        QFETCH(QString, wit);
        QFETCH(QString, zwart);
        Rondepartijen t{"Rondepartijen"};
        ZetSpel(t, 1, 1, u"A"_qs, u"B"_qs, uitslag);
        Rapportinhoud k;
        HULP(k = Vul(t, 1, 1));
        QCOMPARE(k.Spelers.size(), 2); // players of an unrecognised result are numbered all the same
        QCOMPARE(k.Spelers[0].Scores[1], wit);
        QCOMPARE(k.Spelers[1].Scores[1], zwart);
    }

    // Numbers follow first appearance over the rounds; a player keeps one number;
    // a round without games keeps its columns in the dates line and gives blank entries.
    void nummeringOverRondes()
    {
        Rondepartijen t{"Rondepartijen"};
        ZetSpel(t, 2, 1, u"A"_qs, u"B"_qs, u"1-0"_qs, u"24/03/01"_qs);
        ZetSpel(t, 2, 2, u"C"_qs, u"D"_qs, u"rem"_qs, u"24/03/01"_qs);
        ZetSpel(t, 4, 1, u"D"_qs, u"E"_qs, u"0-1"_qs, u"24/03/15"_qs);
        ZetSpel(t, 4, 2, u"B"_qs, u"A"_qs, u"1-0"_qs, u"24/03/15"_qs);
        ZetSpel(t, 4, 3, u"b"_qs, u"B "_qs, u"1-0"_qs, u"24/03/15"_qs); // other case, other blank: other players
        ZetSpel(t, 5, 1, u"X"_qs, u"Y"_qs, u"1-0"_qs); // outside the chosen rounds
        Rapportinhoud k;
        HULP(k = Vul(t, 2, 4));

        QStringList namen;
        for (const TSpeler &speler : std::as_const(k.Spelers))
            namen.append(speler.Naam);
        QCOMPARE(namen, (QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"b"_qs, u"B "_qs}));
        QCOMPARE(k.Spelers[0].Scores[2], u"   2 w 1  "_qs);
        QCOMPARE(k.Spelers[0].Scores[3], QString(10, u' '));
        QCOMPARE(k.Spelers[0].Scores[4], u"   2 b 0  "_qs);
        // D came fourth in round 2 and keeps that number; E is new in round 4 and becomes 5, the
        // opponent shown here.
        QCOMPARE(k.Spelers[3].Scores[4], u"   5 w 0  "_qs);
        QCOMPARE(k.Spelers[4].Scores[2], QString(10, u' '));
        // Round 3 has no games and so no date, but its ten blanks keep round 4 in place.
        QCOMPARE(k.Regel132, Regel132Begin() + u"  24/03/01"_qs + QString(10, u' ') + u"  24/03/15"_qs);
    }

    void zelfdeNaamTweeKeer()
    {
        Rondepartijen t{"Rondepartijen"};
        ZetSpel(t, 1, 1, u"A"_qs, u"A"_qs, u"1-0"_qs);
        ZetSpel(t, 1, 2, u"B"_qs, u"C"_qs, u"1-0"_qs);
        ZetSpel(t, 1, 3, u"C"_qs, u"B"_qs, u"rem"_qs);
        Rapportinhoud k;
        HULP(k = Vul(t, 1, 1));
        QCOMPARE(k.Spelers.size(), 3);
        QCOMPARE(k.Spelers[0].Scores[1], u"   1 b 0  "_qs); // black entry is written last
        // Game 2 gave B "3 w 1"; game 3, with B as black, replaces it.
        QCOMPARE(k.Spelers[1].Scores[1], u"   3 b =  "_qs); // the later game remains
    }

    void beginNaEindronde()
    {
        Rondepartijen t{"Rondepartijen"};
        ZetSpel(t, 4, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        Rapportinhoud k;
        // A first round after the last is an empty range, not an error: the list is made, without
        // players.
        HULP(k = Vul(t, 5, 3));
        QVERIFY(k.Spelers.isEmpty());
        QCOMPARE(k.Regel132, Regel132Begin());
    }

    void tweehonderdSpelersWelMeerNiet()
    {
        Rondepartijen t{"Rondepartijen"};
        for (int k = 1; k <= 100; ++k)
            ZetSpel(t, 1, k, QString::number(2 * k - 1), QString::number(2 * k), u"1-0"_qs);
        Rapportinhoud k;
        HULP(k = Vul(t, 1, 2));
        QCOMPARE(k.Spelers.size(), 200);
        QCOMPARE(k.Spelers[198].Scores[1], u" 200 w 1  "_qs);

        // Player 1 is already counted, so only 201 is new: one more than fits.
        ZetSpel(t, 2, 1, u"1"_qs, u"201"_qs, u"1-0"_qs);
        // Called directly, because Vul would report the expected refusal as a failure.
        const Resultaat<Rapportinhoud> teVeel = VulSpelerslijst(t, 1, 2);
        QVERIFY(!teVeel);
        QCOMPARE(teVeel.reden(),
                 u"de gekozen ronden hebben meer dan 200 spelers, en een rapport heeft er plaats voor 200"_qs);
    }
};

QTEST_GUILESS_MAIN(TstSpelerslijst)
#include "tst_spelerslijst.moc"
