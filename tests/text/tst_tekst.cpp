// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Fideschrijfwijze.h"
#include "text/Tekst.h"

#include <QTest>

// Checks text helpers that count positions from 1, a marker search that may be told a letter to
// look for, and the rewriting of names into ASCII. Apart from the fixed check of Positie and
// Bevat, a test gets its rows from the method of the same name ending in _data, which Qt Test runs
// first. QFETCH finds a column by its name, so a column and its QFETCH must change together, in
// name and in type.
class TstTekst : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The width is a minimum: 7 in width 4 gets three blanks, the minus of -3 takes one of the
    // four places, and 12345 is not cut.
    void intToStrN_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("breedte");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("blanks in front") << 7 << 4 << QStringLiteral("   7");
        QTest::newRow("exact width") << 1234 << 4 << QStringLiteral("1234");
        QTest::newRow("longer stays whole") << 12345 << 4 << QStringLiteral("12345");
        QTest::newRow("negative") << -3 << 4 << QStringLiteral("  -3");
        QTest::newRow("width zero") << 5 << 0 << QStringLiteral("5");
    }
    void intToStrN()
    {
        QFETCH(int, nr);
        QFETCH(int, breedte);
        QFETCH(QString, verwacht);
        QCOMPARE(IntToStrN(nr, breedte), verwacht);
    }

    // Positions count from 1, so i = 2 and n = 3 take "bcd" from "abcde". A count of zero or less,
    // or a start past the end, gives an empty text.
    void kopie_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("middle") << 2 << 3 << QStringLiteral("bcd");
        QTest::newRow("cut at the end") << 4 << 10 << QStringLiteral("de");
        QTest::newRow("count zero") << 1 << 0 << QString();
        QTest::newRow("negative count") << 1 << -2 << QString();
        QTest::newRow("past the end") << 6 << 2 << QString();
    }
    void kopie()
    {
        QFETCH(int, i);
        QFETCH(int, n);
        QFETCH(QString, verwacht);
        // Qt compares a null and an empty QString as equal, so a row with QString() accepts
        // either.
        QCOMPARE(Kopie(QStringLiteral("abcde"), i, n), verwacht);
    }

    // The text is changed in place: i = 3 and n = 99 leave "ab", and a count of zero or less
    // removes nothing.
    void verwijder_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("front") << 1 << 2 << QStringLiteral("cde");
        QTest::newRow("up to the end") << 3 << 99 << QStringLiteral("ab");
        QTest::newRow("count zero") << 1 << 0 << QStringLiteral("abcde");
        QTest::newRow("negative count") << 1 << -1 << QStringLiteral("abcde");
    }
    void verwijder()
    {
        QFETCH(int, i);
        QFETCH(int, n);
        QFETCH(QString, verwacht);
        QString tekst = QStringLiteral("abcde");
        Verwijder(tekst, i, n);
        QCOMPARE(tekst, verwacht);
    }

    // Positie takes the sought text first, Bevat takes it second.
    void positieIsExactEnBevatNiet()
    {
        const QString regel = QStringLiteral("Ronde 1 Gespeeld op 1-3-2024");
        QCOMPARE(Positie(QStringLiteral("gespeeld"), regel), 0);
        // "Ronde 1 " is eight characters long, so the G is at 9; counting from 1 leaves 0 free for
        // "not found".
        QCOMPARE(Positie(QStringLiteral("Gespeeld"), regel), 9);
        QVERIFY(Bevat(regel, QStringLiteral("gespeeld op ")));
        QVERIFY(!Bevat(regel, QStringLiteral("Witspeler")));
    }

    void markeringMetZeldzameLetter_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("verwacht");
        QTest::newRow("as written") << QStringLiteral("<td>Niet gespeeld</td>") << true;
        QTest::newRow("any case") << QStringLiteral("NIET GESPEELD") << true;
        QTest::newRow("ascii without the letter") << QStringLiteral("<td>1-0</td>") << false;
        QTest::newRow("letter but no marker") << QStringLiteral("Speler van der Sluis") << false;
        QTest::newRow("empty") << QString() << false;
        // The long s folds to s: a line outside ASCII must be searched in full.
        QTest::newRow("letter reached by folding") << QStringLiteral("niet ge\u017Fpeeld") << true;
        QTest::newRow("other text outside ascii") << QStringLiteral("gespe\u00E9ld") << false;
    }
    void markeringMetZeldzameLetter()
    {
        QFETCH(QString, regel);
        QFETCH(bool, verwacht);
        const Markering marker(QStringLiteral("niet gespeeld"), u's');
        QCOMPARE(marker.zitIn(regel), verwacht);
        // The letter may not change the outcome: the same marker without one must agree on each
        // row.
        QCOMPARE(Markering(QStringLiteral("niet gespeeld")).zitIn(regel), verwacht);
    }

    void fideSchrijfwijze_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("ascii");
        QTest::newRow("ascii stays") << u"Van der Berg, Kees"_qs << u"Van der Berg, Kees"_qs;
        QTest::newRow("umlauts written out") << u"Müller, Zoë"_qs << u"Mueller, Zoe"_qs;
        QTest::newRow("capital umlaut and sharp s") << u"Östraß, Ärnö"_qs << u"Oestrass, Aernoe"_qs;
        QTest::newRow("accents dropped") << u"Hélène Çelik Ñúñez"_qs << u"Helene Celik Nunez"_qs;
        QTest::newRow("letters of their own") << u"Søren Łukasz Æbelø"_qs << u"Soren Lukasz Aebelo"_qs;
        QTest::newRow("already decomposed") << u"Rene\u0301"_qs << u"Rene"_qs;
        QTest::newRow("no latin spelling") << u"Иван, 李"_qs << u"????, ?"_qs;
        // U+1D11E fills two QChars yet must give one question mark. The escape reads exactly eight
        // digits, so the B after it is a letter of the name.
        QTest::newRow("outside the basic plane is one character") << u"A\U0001D11EB"_qs << u"A?B"_qs;
    }
    void fideSchrijfwijze()
    {
        QFETCH(QString, naam);
        QFETCH(QString, ascii);
        QCOMPARE(FideSchrijfwijze(naam), ascii);
    }
};

QTEST_GUILESS_MAIN(TstTekst)
#include "tst_tekst.moc"
