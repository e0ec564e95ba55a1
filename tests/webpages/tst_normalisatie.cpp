// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webpages/Normalisatie.h"

#include <QTest>

class TstNormalisatie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void naam_data()
    {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("one particle") << u"Jan de Wit"_qs << u"De Wit, Jan"_qs;
        QTest::newRow("two particles") << u"Kees van der Berg"_qs << u"Van der Berg, Kees"_qs;
        QTest::newRow("particles end at 't") << u"Jan van 't Hof"_qs << u"Van 't Hof, Jan"_qs;
        QTest::newRow("no particle") << u"Els Bos"_qs << u"Bos, Els"_qs;
        QTest::newRow("only the first word is the first name") << u"Anna Maria Bos"_qs << u"Maria Bos, Anna"_qs;
        QTest::newRow("upper-case particle is surname") << u"Jan De Wit"_qs << u"De Wit, Jan"_qs;
        QTest::newRow("later particles keep their case") << u"Kees Van der Berg"_qs << u"Van der Berg, Kees"_qs;
        QTest::newRow("two blanks after the first name") << u"Jan  de Wit"_qs << u"De Wit, Jan"_qs;
        QTest::newRow("three blanks after the first name") << u"Jan   Wit"_qs << u"Wit, Jan"_qs;
        QTest::newRow("two blanks after a particle") << u"Jan de  Wit"_qs << u"De Wit, Jan"_qs;
        QTest::newRow("trailing blank stays in the surname") << u"Jan Wit "_qs << u"Wit , Jan"_qs;
        QTest::newRow("empty surname") << u"Jan  "_qs << u", Jan"_qs;
        QTest::newRow("one word") << u"Bos"_qs << u"Bos, "_qs;
        QTest::newRow("leading blank") << u" Els Bos"_qs << u"Els Bos, "_qs;
        QTest::newRow("all lower case") << u"jan de wit"_qs << u"De wit, jan"_qs;
        QTest::newRow("ends in a particle") << u"Jan van"_qs << u"van, Jan"_qs;
        QTest::newRow("accented initial is no particle") << u"Jan \u00e9en Bos"_qs << u"\u00e9en Bos, Jan"_qs;
    }
    void naam()
    {
        QFETCH(QString, invoer);
        QFETCH(QString, verwacht);
        const Resultaat<QString> naam = NaamGenormaliseerd(invoer);
        QVERIFY(naam);
        QCOMPARE(*naam, verwacht);
    }

    void naamZonderAchternaamFaalt_data()
    {
        QTest::addColumn<QString>("invoer");
        QTest::newRow("one word and a blank") << u"Bos "_qs;
        QTest::newRow("empty") << QString();
    }
    void naamZonderAchternaamFaalt()
    {
        QFETCH(QString, invoer);
        const Resultaat<QString> naam = NaamGenormaliseerd(invoer);
        QVERIFY(!naam);
        QCOMPARE(naam.reden(), QStringLiteral("de naam \"%1\" heeft geen achternaam").arg(invoer));
    }

    void datum_data()
    {
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("two-digit parts, four-digit year") << u"12-03-2024"_qs << u"24/03/12"_qs;
        QTest::newRow("two-digit year") << u"12-03-24"_qs << u"24/03/12"_qs;
        QTest::newRow("one-digit day and month") << u"1-3-2024"_qs << u"24/03/01"_qs;
        QTest::newRow("short with two-digit year") << u"1-3-24"_qs << u"24/03/01"_qs;
        QTest::newRow("blanks around") << u"  5-11-2023 "_qs << u"23/11/05"_qs;
        QTest::newRow("slashes") << u"12/03/2024"_qs << u"??/??/??"_qs;
        QTest::newRow("three-digit year") << u"12-03-202"_qs << u"??/??/??"_qs;
        QTest::newRow("three-digit day") << u"123-03-2024"_qs << u"??/??/??"_qs;
        QTest::newRow("letters") << u"za 12-mrt-2024"_qs << u"??/??/??"_qs;
        QTest::newRow("text after the date") << u"12-03-2024 (za)"_qs << u"??/??/??"_qs;
        QTest::newRow("empty") << QString() << u"??/??/??"_qs;
    }
    void datum()
    {
        QFETCH(QString, invoer);
        QFETCH(QString, verwacht);
        QCOMPARE(DatumGenormaliseerd(invoer), verwacht);
    }
};

QTEST_GUILESS_MAIN(TstNormalisatie)
#include "tst_normalisatie.moc"
