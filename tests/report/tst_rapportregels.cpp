// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Rapportregels.h"
#include "state/Rapportinhoud.h"

#include <QTest>

namespace {

// Builds a state with fixed header values and no players. The two arguments set the range of
// rounds, and with it the number of ten-column cells on a player line: 3 and 5 give three cells,
// while 3 and 2 describe an empty range.
Rapportinhoud Toestand(int rmin, int rmax)
{
    Rapportinhoud t;
    TToernooi &toernooi = t.Toernooi;
    toernooi.Naam = u"Voorjaarstoernooi"_qs;
    toernooi.Plaats = u"Utrecht"_qs;
    toernooi.Federatie = u"NED"_qs;
    toernooi.Begindatum = u"2024/03/01"_qs;
    toernooi.Einddatum = u"2024/03/15"_qs;
    toernooi.Indeling = u"Zwitsers"_qs;
    toernooi.Arbiter = u"P. Scheids"_qs;
    toernooi.Speeltempo = u"90 min + 30 s"_qs;
    toernooi.Rmin = rmin;
    toernooi.Rmax = rmax;
    // The code plus 86 blanks makes 89 characters. The tests expect this text back unchanged as
    // the last header line, trailing blanks included.
    t.Regel132 = u"132"_qs + QString(86, u' ');
    return t;
}

// Fills the player with number nr, counted from 1, so nr must be at least 1. The round cells are
// left to the caller, which sets them in Scores afterwards.
void ZetSpeler(Rapportinhoud &t, int nr, const QString &naam, const QString &id, const QString &rating,
               const QString &jaar)
{
    // The list only grows: filling player 2 before player 1 keeps both. The resize has to come
    // before the reference below is taken, since it may move the elements.
    t.Spelers.resize(std::max(int(t.Spelers.size()), nr));
    TSpeler &s = t.Spelers[nr - 1];
    s.Naam = naam;
    s.ID = id;
    s.Rating = rating;
    s.GebJaar = jaar;
    t.Toernooi.Nspelers = int(t.Spelers.size());
}

// Gives the lines without the list of lost values; tests that check the losses call VulRapportage
// themselves.
QStringList Vul(const Rapportinhoud &t)
{
    return VulRapportage(t).regels;
}

} // namespace

// Checks the report text by position. The thirteen header lines take indexes 0 to 12, so the first
// player stands at index 13, and the column tests read that line with 0-based offsets.
class TstRapportregels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kopregelsZonderSpelers()
    {
        Rapportinhoud t = Toestand(3, 2);
        // An emptied value must still leave its line in place: 092 is expected with its code and
        // the blank after it, like 072, 082 and 112.
        t.Toernooi.Indeling.clear();
        const QStringList verwacht{
            u"012 Voorjaarstoernooi"_qs,
            u"022 Utrecht"_qs,
            u"032 NED"_qs,
            u"042 2024/03/01"_qs,
            u"052 2024/03/15"_qs,
            u"062 0"_qs,
            u"072 "_qs,
            u"082 "_qs,
            u"092 "_qs,
            u"102 P. Scheids"_qs,
            u"112 "_qs,
            u"122 90 min + 30 s"_qs,
            t.Regel132,
        };
        QCOMPARE(Vul(t), verwacht);
        // The last line also ends in a newline, so two lines give two newlines.
        QCOMPARE(Rapporttekst({u"a"_qs, u"b"_qs}), u"a\nb\n"_qs);
    }

    // Uses rounds 3 to 5 to show that the cells are chosen by round number while the columns start
    // at 92 whatever the first round is.
    void spelerregel()
    {
        Rapportinhoud t = Toestand(3, 5);
        ZetSpeler(t, 1, u"De Wit, Jan"_qs, u"8001234"_qs, u"1850"_qs, u"1975"_qs);
        ZetSpeler(t, 2, u"Bos, Els"_qs, QString(7, u' '), QString(4, u' '), QString(4, u' '));
        // Scores is indexed by the round number itself, so the first cell printed here is
        // Scores[3]. A cell is ten characters wide, and a round without a game is filled with ten
        // blanks.
        t.Spelers[0].Scores[3] = u"   2 w 1  "_qs;
        t.Spelers[0].Scores[4] = QString(10, u' ');
        t.Spelers[0].Scores[5] = u"  12 b =  "_qs;
        for (int r = 3; r <= 5; ++r)
            t.Spelers[1].Scores[r] = QString(10, u' ');
        t.Spelers[1].Scores[3] = u"   1 b 0  "_qs;

        const QStringList regels = Vul(t);
        // Thirteen header lines plus two players.
        QCOMPARE(regels.size(), 15);
        QCOMPARE(regels[5], u"062 2"_qs);
        //                  1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890
        QCOMPARE(
            regels[13],
            u"001    1      De Wit, Jan                       1850 NED 8001234     1975        0.0          2 w 1              12 b =  "_qs);
        // Blank number, rating and birth year leave their columns empty, yet the federation from
        // the tournament is still printed.
        QCOMPARE(
            regels[14],
            u"001    2      Bos, Els                               NED                         0.0          1 b 0                      "_qs);
        // 91 columns before the rounds plus 3 cells of 10 make 121. Trailing blanks count, so a
        // trimmed line would fail here.
        for (const QString &regel : regels.mid(13))
            QCOMPARE(regel.size(), 121);
        // Columns counted from 1: rating 49-52, federation 54-56, number 58-64, year 70-73, points 81-84, rounds
        // from 92.
        const QString &r = regels[13];
        // Offset 48 is column 49: mid counts from 0, the column numbers from 1.
        QCOMPARE(r.mid(48, 4), u"1850"_qs);
        QCOMPARE(r.mid(53, 3), u"NED"_qs);
        QCOMPARE(r.mid(57, 7), u"8001234"_qs);
        QCOMPARE(r.mid(69, 4), u"1975"_qs);
        // The cells show a win and a draw, yet the points stay 0.0: the line does not add up the
        // cells.
        QCOMPARE(r.mid(80, 4), u" 0.0"_qs);
        QCOMPARE(r.mid(91, 10), u"   2 w 1  "_qs);
    }

    // The name runs from column 15 to 47, which is 33 characters and ends at index 14 + 33 - 1 =
    // 46. Lengths 33 and 34 test both sides of that limit.
    void naamlengte_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("laatste"); // 0-based index of the name's last character written
        QTest::newRow("33 characters: blank in column 48") << 33 << 46;
        QTest::newRow("34 characters are cut at 33") << 34 << 46;
        QTest::newRow("52 characters are cut at 33") << 52 << 46;
    }
    void naamlengte()
    {
        QFETCH(int, lengte);
        QFETCH(int, laatste);
        Rapportinhoud t = Toestand(1, 1);
        const QString naam = QString(lengte, u'x');
        ZetSpeler(t, 1, naam, u"8001234"_qs, u"1850"_qs, u"1975"_qs);
        t.Spelers[0].Scores[1] = u"   2 w 1  "_qs;
        const QString regel = Vul(t).at(13);
        // The name consists of x alone and no other field contains one, so the last x marks where
        // the name ends.
        QCOMPARE(regel.lastIndexOf(u'x'), laatste);
        QCOMPARE(regel.at(47), u' ');
        QCOMPARE(regel.mid(48, 4), u"1850"_qs);
        QCOMPARE(regel.mid(91, 10), u"   2 w 1  "_qs);
        QCOMPARE(regel.size(), 101);
        // A cut name is reported with the player's number and the full name as given, so the
        // reader can still see what was lost.
        const QList<Kolomverlies> verlies = VulRapportage(t).verliezen;
        if (lengte <= 33)
            QVERIFY(verlies.isEmpty());
        else
            QCOMPARE(verlies, (QList<Kolomverlies>{{1, naam, {u"de naam is ingekort tot 33 tekens"_qs}}}));
    }

    // Whatever the list gave, every field stands in its own columns: what
    // does not fit them is left blank and named.
    void veldbreedtes_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("jaar");
        QTest::addColumn<QString>("velden"); // columns 49 to 73
        // The messages expected for values left out; an empty list means that no loss may be
        // reported at all.
        QTest::addColumn<QStringList>("weg");
        // Columns 49 to 73: rating, blank, federation, blank, number field to 68, blank, birth year.
        QTest::newRow("as the list gives them")
            << u"1850"_qs << u"8001234"_qs << u"1975"_qs << u"1850 NED 8001234     1975"_qs << QStringList();
        QTest::newRow("a list line without birth year")
            << u"1850"_qs << u"7101008"_qs << QString() << u"1850 NED 7101008         "_qs << QStringList();
        // An empty field is not a loss: its columns stay blank and nothing is named.
        QTest::newRow("nothing found, fields empty")
            << QString() << QString() << QString() << u"     NED                 "_qs << QStringList();
        // The number is aligned within the seven columns 58 to 64, so 12345 gets two blanks in
        // front; a longer number starts at 58 and grows to the right.
        QTest::newRow("a short rating and number stand right-aligned")
            << u"987"_qs << u"12345"_qs << u"2009"_qs << u" 987 NED   12345     2009"_qs << QStringList();
        QTest::newRow("a rating of five digits is left out")
            << u"12345"_qs << u"8001234"_qs << u"1975"_qs << u"     NED 8001234     1975"_qs
            << QStringList{u"de rating 12345 is weggelaten"_qs};
        // The message keeps 19 of the 23 characters and adds an ellipsis, 20 in all.
        QTest::newRow("a damaged field is named in short")
            << u"12345678901234567890123"_qs << u"8001234"_qs << u"1975"_qs << u"     NED 8001234     1975"_qs
            << QStringList{u"de rating 1234567890123456789\u2026 is weggelaten"_qs};
        QTest::newRow("a number of nine digits runs on to column 68")
            << u"1850"_qs << u"123456789"_qs << u"1975"_qs << u"1850 NED 123456789   1975"_qs << QStringList();
        QTest::newRow("a number of eleven digits fills column 68")
            << u"1850"_qs << u"12345678901"_qs << u"1975"_qs << u"1850 NED 12345678901 1975"_qs << QStringList();
        // Eleven digits fill columns 58 to 68; a twelfth would take column 69, the blank before
        // the birth year.
        QTest::newRow("a number of twelve digits is left out")
            << u"1850"_qs << u"123456789012"_qs << u"1975"_qs << u"1850 NED             1975"_qs
            << QStringList{u"het relatienummer 123456789012 is weggelaten"_qs};
        QTest::newRow("blanks around the list's values are dropped, or they would move the columns")
            << u" 1850 "_qs << u"8001234 "_qs << u" 1975"_qs << u"1850 NED 8001234     1975"_qs << QStringList();
        QTest::newRow("a two-digit birth year stands right-aligned")
            << u"1850"_qs << u"8001234"_qs << u"80"_qs << u"1850 NED 8001234       80"_qs << QStringList();
        QTest::newRow("a rating that is no number is left out")
            << u"18 50"_qs << u"8001234"_qs << u"1975"_qs << u"     NED 8001234     1975"_qs
            << QStringList{u"de rating 18 50 is weggelaten"_qs};
        // Seven characters would fit the width, so this value is refused for its content.
        QTest::newRow("a federation number that is no number is left out")
            << u"1850"_qs << u"NED-123"_qs << u"1975"_qs << u"1850 NED             1975"_qs
            << QStringList{u"het relatienummer NED-123 is weggelaten"_qs};
        // The date is not shortened to 1975: a value that does not fit is dropped whole.
        QTest::newRow("a birth date instead of a year is left out")
            << u"1850"_qs << u"8001234"_qs << u"1975-03-01"_qs << u"1850 NED 8001234         "_qs
            << QStringList{u"het geboortejaar 1975-03-01 is weggelaten"_qs};
    }
    // Runs once per row above. The name, round cells and round range stay the same, so a shift in
    // the later columns can only come from the three values under test.
    void veldbreedtes()
    {
        QFETCH(QString, rating);
        QFETCH(QString, id);
        QFETCH(QString, jaar);
        QFETCH(QString, velden);
        QFETCH(QStringList, weg);
        Rapportinhoud t = Toestand(1, 2);
        ZetSpeler(t, 1, u"Zola, Émile"_qs, id, rating, jaar);
        t.Spelers[0].Scores[1] = u"   2 w 1  "_qs;
        t.Spelers[0].Scores[2] = QString(10, u' ');
        const QString regel = Vul(t).at(13);
        QCOMPARE(regel.mid(48, 25), velden);
        // Columns 74 to 91, from behind the birth year to the first round, must not move when a
        // value before them is dropped. The line is then 91 + 2 * 10 = 111 characters.
        QCOMPARE(regel.mid(73, 18), u"        0.0       "_qs);
        QCOMPARE(regel.mid(91, 10), u"   2 w 1  "_qs);
        QCOMPARE(regel.size(), 111);
        const QList<Kolomverlies> verlies = VulRapportage(t).verliezen;
        if (weg.isEmpty())
            QVERIFY(verlies.isEmpty());
        else
            QCOMPARE(verlies, (QList<Kolomverlies>{{1, u"Zola, Émile"_qs, weg}}));
    }
};

// Runs without a GUI application, so no display is needed. The moc include below has to stay,
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstRapportregels)
#include "tst_rapportregels.moc"
