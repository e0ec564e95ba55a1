// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Ratinglijst.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the list by value because the buffer needs bytes it may point to for writing. It hands
// back only the players found; a test that needs the failure or the names on several lines calls
// ZoekSpelersInRatinglijst itself.
QHash<QString, Ratinggegevens> Zoek(QByteArray lijst, const QSet<QString> &namen)
{
    QBuffer buffer(&lijst);
    buffer.open(QIODevice::ReadOnly);
    return ZoekSpelersInRatinglijst(buffer, namen).gevonden;
}

} // namespace

// Works from small to large: first how one line is cut into fields, then which line a name finds
// and what is taken from it, then whole files with their bounds, the file name per kind, and a
// name that fills many lines. The lookups run on bytes in memory, except lijstbestand, which needs
// real files.
class TstRatinglijst : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void velden_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QStringList>("velden");
        // The outcome has eight fields whatever the line holds, so code that reads field 8 needs
        // no check on the count.
        QTest::newRow("eight fields") << u"8001234;Wit, Jan;M;NED;1850;0;1975;x"_qs
                                      << QStringList{u"8001234"_qs, u"Wit, Jan"_qs, u"M"_qs,    u"NED"_qs,
                                                     u"1850"_qs,    u"0"_qs,        u"1975"_qs, u"x"_qs};
        QTest::newRow("ninth and later dropped")
            << u"1;2;3;4;5;6;7;8;9;10"_qs
            << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs};
        QTest::newRow("missing fields empty")
            << u"123;Bos, Els"_qs << QStringList{u"123"_qs, u"Bos, Els"_qs, {}, {}, {}, {}, {}, {}};
        // The empty piece after the last separator is simply field 3, so the result equals that of
        // the row above.
        QTest::newRow("trailing separator")
            << u"123;Bos, Els;"_qs << QStringList{u"123"_qs, u"Bos, Els"_qs, {}, {}, {}, {}, {}, {}};
        // A semicolon between quotes still separates: the name field becomes "Bos with its opening
        // quote, and the rest moves one field on.
        QTest::newRow("quotes are ordinary characters")
            << u"1;\"Bos; Els\";3"_qs << QStringList{u"1"_qs, u"\"Bos"_qs, u" Els\""_qs, u"3"_qs, {}, {}, {}, {}};
        // The whole line is the first field and the name is empty, which the zoeken row on a line
        // without separator builds on.
        QTest::newRow("no separator") << u"kop"_qs << QStringList{u"kop"_qs, {}, {}, {}, {}, {}, {}, {}};
        QTest::newRow("empty line") << QString() << QStringList{{}, {}, {}, {}, {}, {}, {}, {}};
    }
    void velden()
    {
        QFETCH(QString, regel);
        QFETCH(QStringList, velden);
        QStringList gesplitst;
        // The pieces are views into regel and are turned into strings while it still exists.
        for (const QStringView veld : RatingregelVeldstukken(regel))
            gesplitst.append(veld.toString());
        QCOMPARE(gesplitst, velden);
        QCOMPARE(Naamveld(regel).toString(), velden[1]); // the searches' shortcut cuts the same field
    }

    void zoeken_data()
    {
        QTest::addColumn<QByteArray>("lijst");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("gevonden");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("jaar");
        const QByteArray kop = "Relatienr;Naam;Titel;Fed;Rating;Partijen;Geboren;Sekse\r\n";
        QTest::newRow("first matching line wins")
            << kop + "8001;Wit, Jan;;NED;1850;12;1975;M\r\n8002;Wit, Jan;;NED;1900;3;1980;M\r\n"
            << u"Wit, Jan"_qs << true << u"8001"_qs << u"1850"_qs << u"1975"_qs;
        // The rating is filled up on the left to four characters, so 950 becomes a blank and 950.
        QTest::newRow("three-digit rating gets a blank")
            << QByteArray("8003;Bos, Els;;NED;950;0;2010;V\n") << u"Bos, Els"_qs << true << u"8003"_qs << u" 950"_qs
            << u"2010"_qs;
        // Four is a minimum width and not a limit: nothing is cut off.
        QTest::newRow("five-character rating stays whole")
            << QByteArray("8003;Bos, Els;;NED;12345;0;2010;V\n") << u"Bos, Els"_qs << true << u"8003"_qs << u"12345"_qs
            << u"2010"_qs;
        // Without a rating field the filling still happens and gives four blanks; the year stays
        // empty. The line also has no line end, as the last line of a file may.
        QTest::newRow("only number and name")
            << QByteArray("8004;Bos, Els") << u"Bos, Els"_qs << true << u"8004"_qs << u"    "_qs << QString();
        // Nothing is trimmed: the blank before 1700 already makes it five characters, so no other
        // is added, and number and year keep theirs.
        QTest::newRow("values as they stand") << QByteArray(" 8005 ;Bos, Els;;; 1700;; 1990 \n") << u"Bos, Els"_qs
                                              << true << u" 8005 "_qs << u" 1700"_qs << u" 1990 "_qs;
        // The byte FC must be read as ü, or the name as the results page writes it would find
        // nobody.
        QTest::newRow("Windows-1252 name")
            << QByteArray("8006;M\xFCller, Ren\xE9;;NED;2001;1;1960;M\n") << u"M\u00fcller, Ren\u00e9"_qs << true
            << u"8006"_qs << u"2001"_qs << u"1960"_qs;
        // The name must match character for character. This row and the next three each differ in
        // one respect and must find nobody.
        QTest::newRow("letter case differs") << QByteArray("8001;wit, Jan;;;1850;;1975\n") << u"Wit, Jan"_qs << false
                                             << QString() << QString() << QString();
        QTest::newRow("blank differs") << QByteArray("8001;Wit,  Jan;;;1850;;1975\n") << u"Wit, Jan"_qs << false
                                       << QString() << QString() << QString();
        QTest::newRow("accent differs") << QByteArray("8001;M\xFCller, Jan;;;1850;;1975\n") << u"Muller, Jan"_qs
                                        << false << QString() << QString() << QString();
        QTest::newRow("name in quotes") << QByteArray("8001;\"Wit, Jan\";;;1850;;1975\n") << u"Wit, Jan"_qs << false
                                        << QString() << QString() << QString();
        QTest::newRow("line without separator has an empty name field")
            << QByteArray("kop\n8001;;;;1850;;1975\n") << QString() << true << u"kop"_qs << u"    "_qs << QString();
        // Read as Windows-1252 the three bytes become three characters in front of the number. The
        // name in field 2 is not affected, so the player is still found.
        QTest::newRow("byte-order mark is part of the first field")
            << QByteArray("\xEF\xBB\xBF"
                          "8001;Wit, Jan;;;1850;;1975\n")
            << u"Wit, Jan"_qs << true << u"\u00ef\u00bb\u00bf8001"_qs << u"1850"_qs << u"1975"_qs;
        // Old DOS files end with 0x1A; in a list it must not hide the lines after it.
        QTest::newRow("a line after byte 0x1A")
            << QByteArray("8001;Wit, Jan;;;1850;;1975\n\x1A\n8003;Bos, Els;;;950;;2010\n") << u"Bos, Els"_qs << true
            << u"8003"_qs << u" 950"_qs << u"2010"_qs;
        // The byte ends the year of a player who is not sought, and the next line must still be
        // read as a line of its own.
        QTest::newRow("byte 0x1A inside a line")
            << QByteArray("8001;Wit, Jan;;;1850;;1975\x1A\n8003;Bos, Els;;;950;;2010\n") << u"Bos, Els"_qs << true
            << u"8003"_qs << u" 950"_qs << u"2010"_qs;
    }
    void zoeken()
    {
        QFETCH(QByteArray, lijst);
        QFETCH(QString, naam);
        QFETCH(bool, gevonden);
        const QHash<QString, Ratinggegevens> treffers = Zoek(lijst, {naam});
        QCOMPARE(treffers.contains(naam), gevonden);
        // The other columns mean something only for a player who was found; in the remaining rows
        // they are empty.
        if (gevonden) {
            QFETCH(QString, id);
            QFETCH(QString, rating);
            QFETCH(QString, jaar);
            const Ratinggegevens gegevens = treffers.value(naam);
            // Compared as one list, so that a failure in any of the three is caught by a single
            // check; the parentheses keep the commas away from the macro.
            QCOMPARE((QStringList{gegevens.ID, gegevens.Rating, gegevens.GebJaar}), (QStringList{id, rating, jaar}));
        }
    }

    // Fields 3, 4 and 8: title, federation and sex, the sex as the report writes it.
    void titelFederatieGeslacht_data()
    {
        QTest::addColumn<QByteArray>("regel");
        QTest::addColumn<Ratinggegevens>("gegevens");
        // The values stand in the order number, rating, year, sex, title, federation, which is not
        // the order of the line. The M of the list becomes m.
        QTest::newRow("a man of the national list")
            << QByteArray("8001;Wit, Jan;;NED;1850;12;1975;M\r\n")
            << Ratinggegevens{u"8001"_qs, u"1850"_qs, u"1975"_qs, u"m"_qs, {}, u"NED"_qs};
        // The V of the list becomes w.
        QTest::newRow("a woman with a title")
            << QByteArray("1000001;Bos, Els;WFM;BEL;1987;;2001;V\r\n")
            << Ratinggegevens{u"1000001"_qs, u"1987"_qs, u"2001"_qs, u"w"_qs, u"WFM"_qs, u"BEL"_qs};
        // Only M and V are known here; another letter gives an empty sex and not a guess, while
        // the rest of the line still counts.
        QTest::newRow("a sex the list does not write")
            << QByteArray("8001;Wit, Jan;;NED;1850;12;1975;F\r\n")
            << Ratinggegevens{u"8001"_qs, u"1850"_qs, u"1975"_qs, {}, {}, u"NED"_qs};
        // Field 8 is missing, which must cost the sex only and not the title and federation before
        // it.
        QTest::newRow("seven fields") << QByteArray("8001;Wit, Jan;GM;NED;2500;12;1975\r\n")
                                      << Ratinggegevens{u"8001"_qs, u"2500"_qs, u"1975"_qs, {}, u"GM"_qs, u"NED"_qs};
    }
    void titelFederatieGeslacht()
    {
        QFETCH(QByteArray, regel);
        QFETCH(Ratinggegevens, gegevens);
        // Both names are sought because the rows use one or the other; each row has one line, so
        // exactly one player comes back.
        QCOMPARE(Zoek(regel, {u"Wit, Jan"_qs, u"Bos, Els"_qs}).values(), QList<Ratinggegevens>{gegevens});
    }

    // A list that is no regular file, or beyond a list's bounds, is a failure
    // with its reason; what was found before a bad line still counts.
    void lijstbestand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("gevonden");
        QTest::addColumn<QString>("reden"); // %1: the list's path
        QTest::newRow("list") << u"lijst.csv"_qs << true << QString();
        QTest::newRow("FIFO") << u"fifo.csv"_qs << false << u"\"%1\" is geen gewoon bestand"_qs;
        // The link is followed to what it points to: a device that yields zero bytes without end,
        // which reading whole would never finish.
        QTest::newRow("link to /dev/zero") << u"nul.csv"_qs << false << u"\"%1\" is geen gewoon bestand"_qs;
        // 1 << 30 bytes against a bound of 64 MB; the size alone must decide, before anything is
        // read into memory.
        QTest::newRow("a gigabyte") << u"groot.csv"_qs << false << u"\"%1\" is groter dan 64 MB"_qs;
        QTest::newRow("a line of a megabyte after the player")
            << u"lange-regel.csv"_qs << true << u"lange-regel.csv: een regel is langer dan 65536 tekens"_qs;
    }
    void lijstbestand()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, naam);
        QFETCH(bool, gevonden);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QByteArray speler = "8001;Wit, Jan;;NED;1850;12;1975;M\r\n";
        // The long line is 1048576 characters without a line end, placed after the player's own
        // line.
        HULP(Maak(map.path(), {{u"lijst.csv"_qs, speler}, {u"lange-regel.csv"_qs, speler + QByteArray(1 << 20, 'x')}}));
        QVERIFY(MaakFifo(map.filePath(u"fifo.csv"_qs)));
        QVERIFY(QFile::link(u"/dev/zero"_qs, map.filePath(u"nul.csv"_qs)));
        QFile groot(map.filePath(u"groot.csv"_qs));
        QVERIFY(groot.open(QIODevice::WriteOnly) && groot.resize(qint64(1) << 30)); // sparse: takes no room

        const QString pad = map.filePath(naam);
        const Opzoeking opzoeking = ZoekSpelersInRatinglijst(pad, {u"Wit, Jan"_qs, u"Bos, Els"_qs});
        QCOMPARE(opzoeking.gevonden.contains(u"Wit, Jan"_qs), gevonden);
        // No failure counts as an empty reason, which is what the row of the good list expects.
        QCOMPARE(opzoeking.fout ? opzoeking.fout->reden : QString(), reden.arg(QDir::toNativeSeparators(pad)));
    }

    void lijstPerSoort_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("K") << QChar(u'K') << u"KLASSIEK.csv"_qs;
        QTest::newRow("R") << QChar(u'R') << u"RAPID.csv"_qs;
        QTest::newRow("S") << QChar(u'S') << u"SNEL.csv"_qs;
        QTest::newRow("F") << QChar(u'F') << u"FIDE-KLASSIEK.csv"_qs;
        QTest::newRow("Q") << QChar(u'Q') << u"FIDE-RAPID.csv"_qs;
        QTest::newRow("B") << QChar(u'B') << u"FIDE-SNEL.csv"_qs;
        // An unknown letter gives an empty name, and so does the null character of a choice not
        // yet made, so a caller can test for that before it builds a path.
        QTest::newRow("?") << QChar(u'?') << QString();
        QTest::newRow("no choice") << QChar() << QString();
    }
    void lijstPerSoort()
    {
        QFETCH(QChar, soort);
        QFETCH(QString, bestand);
        QCOMPARE(RatinglijstBestandsnaam(soort), bestand);
    }

    // A name on a great many lines: its first MaxNaamregels lines are kept and
    // the rest counted, but the name's first line with a number sought is kept
    // too, for a remembered link to choose.
    void veleRegelsVanEenNaam()
    {
        // Three times the bound, so that there are lines within it, a sought number beyond it, and
        // lines after that one which must be counted but not kept.
        constexpr int Regels = 3 * int(MaxNaamregels);
        QByteArray lijst;
        // Line i carries number 7000000 + i, so a kept entry can be traced to its line by its
        // number.
        for (int i = 1; i <= Regels; ++i)
            lijst += QByteArray::number(7000000 + i) + ";Wit, Jan;;NED;1800;1;1970;M\r\n";
        lijst += "8000001;Bos, Els;;NED;900;1;2000;V\r\n";
        const QString gezocht = QString::number(7000000 + 2 * MaxNaamregels);
        QBuffer buffer(&lijst);
        buffer.open(QIODevice::ReadOnly);
        const Opzoeking opzoeking = ZoekSpelersInRatinglijst(buffer, {u"Wit, Jan"_qs, u"Bos, Els"_qs}, {gezocht});

        const QList<Kandidaat> regels = opzoeking.meervoudig.value(u"Wit, Jan"_qs);
        // The first MaxNaamregels lines plus the one with the sought number, which comes last and
        // keeps its own line number.
        QCOMPARE(regels.size(), MaxNaamregels + 1);
        for (qsizetype i = 0; i < MaxNaamregels; ++i)
            QCOMPARE(regels[i].regel, i + 1);
        QCOMPARE(regels.last().relatienummer, gezocht);
        QCOMPARE(regels.last().regel, 2 * MaxNaamregels);
        // The count covers all lines with the name, the ones not kept included.
        QCOMPARE(opzoeking.aantalRegels.value(u"Wit, Jan"_qs), Regels);
        // Asking for a number does not change the ordinary outcome: the first line still wins.
        QCOMPARE(opzoeking.gevonden.value(u"Wit, Jan"_qs).ID, u"7000001"_qs);
        // A name on one line is in neither table, so its presence there means that there is a
        // choice to make.
        QVERIFY(!opzoeking.meervoudig.contains(u"Bos, Els"_qs));
        QVERIFY(!opzoeking.aantalRegels.contains(u"Bos, Els"_qs));
    }
};

QTEST_GUILESS_MAIN(TstRatinglijst)
#include "tst_ratinglijst.moc"
