// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Lijstzoeker.h"
#include "text/AnsiTekst.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Soort = Kandidaat::Soort;

// The list the searches run on, line 1 first; a number stands twice.
const QList<Kandidaat> Lijst{
    {u"8001001"_qs, u"Bijl, Bas"_qs, u"1850"_qs, u"1975"_qs, Soort::Gelijk, 1, {}, u"NED"_qs, u"M"_qs},
    {u"8001002"_qs, u"Byl, Kees"_qs, u"1700"_qs, u"1980"_qs, Soort::Gelijk, 2, {}, u"NED"_qs, u"M"_qs},
    {u"8001003"_qs, u"M\u00fcller, Ren\u00e9"_qs, u"2001"_qs, u"1960"_qs, Soort::Gelijk, 3, {}, u"NED"_qs, u"M"_qs},
    {u"8001004"_qs, u"Mueller, Jan"_qs, u"950"_qs, u"1990"_qs, Soort::Gelijk, 4, {}, u"NED"_qs, u"M"_qs},
    {u"7002001"_qs, u"Haan, Willem de"_qs, u"1900"_qs, u"1970"_qs, Soort::Gelijk, 5, {}, u"NED"_qs, u"M"_qs},
    {u"7002002"_qs, u"De Haan, W."_qs, u"1400"_qs, u"1999"_qs, Soort::Gelijk, 6, {}, u"NED"_qs, u"M"_qs},
    {u"7002003"_qs, u"Bilderdijk, Anna"_qs, u"1650"_qs, u"1985"_qs, Soort::Gelijk, 7, u"WFM"_qs, u"BEL"_qs, u"V"_qs},
    {u"8001001"_qs, u"Bijl, B."_qs, u""_qs, u""_qs, Soort::Gelijk, 8, {}, u"NED"_qs, u"M"_qs},
};

// One line per entry and no heading, so the entry at index i stands on line i + 1, which is what
// its regel says. The sixth field is a fixed 0, since the entries above hold no number of games.
QByteArray Lijstbytes()
{
    QString tekst;
    for (const Kandidaat &k : Lijst)
        tekst += QStringLiteral("%1;%2;%3;%4;%5;0;%6;%7\r\n")
                     .arg(k.relatienummer, k.naam, k.titel, k.federatie, k.rating, k.geboortejaar, k.sekse);
    return NaarAnsi(tekst);
}

// Reads the list through a buffer that is gone when this returns, so the result must hold all it
// needs itself. The bytes are declared before the buffer because the buffer only points to them.
Lijstzoeker Zoeker()
{
    QByteArray bytes = Lijstbytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Resultaat<Lijstzoeker> zoeker = Lijstzoeker::Lees(buffer);
    // A QVERIFY cannot be used in a function that returns a value, as it leaves with a bare
    // return; without a list no test makes sense, so the program stops.
    if (!zoeker)
        qFatal("the test list cannot be read: %s", qPrintable(zoeker.reden()));
    // The dereferenced result is not a local name, so it would be copied without the explicit
    // move.
    return std::move(*zoeker);
}

} // namespace

// The expected results are written as line numbers of Lijst and turned into its entries by index
// regel - 1. An entry added in the middle of Lijst therefore shifts the numbers in both data
// tables.
class TstLijstzoeker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoek_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<qsizetype>("max");
        // Line numbers in the order the search must return them; the comparison is one of lists,
        // so order counts.
        QTest::addColumn<QList<qsizetype>>("regels");
        QTest::newRow("ij typed as y") << u"byl"_qs << qsizetype(10) << QList<qsizetype>{1, 2, 8};
        QTest::newRow("y typed as ij") << u"bijl"_qs << qsizetype(10) << QList<qsizetype>{1, 2, 8};
        QTest::newRow("ij half typed") << u"bi"_qs << qsizetype(10) << QList<qsizetype>{1, 2, 7, 8};
        QTest::newRow("umlaut bare") << u"muller"_qs << qsizetype(10) << QList<qsizetype>{3, 4};
        QTest::newRow("umlaut spelled out") << u"Mueller"_qs << qsizetype(10) << QList<qsizetype>{3, 4};
        QTest::newRow("umlaut, begun") << u"m\u00fcl"_qs << qsizetype(10) << QList<qsizetype>{3, 4};
        QTest::newRow("capitals and accents") << u"REN\u00c9"_qs << qsizetype(10) << QList<qsizetype>{3};
        QTest::newRow("surname, then initial") << u"haan w"_qs << qsizetype(10) << QList<qsizetype>{5, 6};
        QTest::newRow("initial, then surname") << u"w haan"_qs << qsizetype(10) << QList<qsizetype>{5, 6};
        QTest::newRow("as the report writes it") << u"De Haan, W."_qs << qsizetype(10) << QList<qsizetype>{5, 6};
        QTest::newRow("particle and surname written together")
            << u"dehaan"_qs << qsizetype(10) << QList<qsizetype>{5, 6};
        QTest::newRow("a word must begin a word, not stand inside one")
            << u"aan"_qs << qsizetype(10) << QList<qsizetype>{};
        QTest::newRow("every word must be found") << u"haan jan"_qs << qsizetype(10) << QList<qsizetype>{};
        QTest::newRow("digits: the numbers that start with them")
            << u"8001"_qs << qsizetype(10) << QList<qsizetype>{1, 2, 3, 4, 8};
        QTest::newRow("digits with blanks around") << u" 7002001 "_qs << qsizetype(10) << QList<qsizetype>{5};
        QTest::newRow("digits that begin no number") << u"001"_qs << qsizetype(10) << QList<qsizetype>{};
        QTest::newRow("at most max, in list order") << u"8001"_qs << qsizetype(2) << QList<qsizetype>{1, 2};
        QTest::newRow("at most max for words") << u"b"_qs << qsizetype(3) << QList<qsizetype>{1, 2, 7};
        // Nothing typed gives nothing, not the whole list; the row below expects the same of text
        // with only punctuation.
        QTest::newRow("empty text") << QString() << qsizetype(10) << QList<qsizetype>{};
        QTest::newRow("no letters or digits") << u" ,. - "_qs << qsizetype(10) << QList<qsizetype>{};
    }
    void zoek()
    {
        QFETCH(QString, tekst);
        QFETCH(qsizetype, max);
        QFETCH(QList<qsizetype>, regels);
        // Static, so that the list is read once and shared by all rows; the search must leave it
        // unchanged, which const enforces.
        static const Lijstzoeker zoeker = Zoeker();
        QList<Kandidaat> verwacht;
        for (const qsizetype regel : regels)
            verwacht.append(Lijst[regel - 1]);
        QCOMPARE(zoeker.zoek(tekst, max), verwacht);
    }

    void metNummer_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<qsizetype>("regel"); // 0: none
        QTest::newRow("a number") << u"8001003"_qs << qsizetype(3);
        QTest::newRow("a number on two lines: the first") << u"8001001"_qs << qsizetype(1);
        QTest::newRow("the last line") << u"7002003"_qs << qsizetype(7);
        // Here a number must match whole, unlike in zoek, where typed digits also find the numbers
        // that begin with them.
        QTest::newRow("the start of a number is not the number") << u"800100"_qs << qsizetype(0);
        // Higher than the highest number in the list, 8001004, so a lookup finds nothing at or
        // after it and must not return a neighbour.
        QTest::newRow("beyond every number") << u"9999999"_qs << qsizetype(0);
    }
    void metNummer()
    {
        QFETCH(QString, nummer);
        QFETCH(qsizetype, regel);
        const std::optional<Kandidaat> gevonden = Zoeker().metNummer(nummer);
        QCOMPARE(gevonden.has_value(), regel > 0);
        if (gevonden)
            QCOMPARE(*gevonden, Lijst[regel - 1]);
    }

    // The list file as the dialog opens it: only a regular file within a list's
    // bounds, read whole, or a reason.
    void lijstbestand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("reden"); // %1: the list's path
        QTest::newRow("list") << u"lijst.csv"_qs << QString();
        // Opening a FIFO that has no writer waits for one, so the kind of file must be checked
        // before it is opened or this row hangs.
        QTest::newRow("FIFO") << u"fifo.csv"_qs << u"\"%1\" is geen gewoon bestand"_qs;
        // 1 << 20 is 1048576 characters without a line end, far beyond 65536. The good lines
        // before it do not save the list: there is no searcher, only a reason.
        QTest::newRow("a line of a megabyte at the end")
            << u"lange-regel.csv"_qs << u"lange-regel.csv: een regel is langer dan 65536 tekens"_qs;
    }
    void lijstbestand()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, naam);
        QFETCH(QString, reden);
        QTemporaryDir map;
        // All files are made for each row; the row's name picks the one that is read.
        HULP(Maak(map.path(),
                  {{u"lijst.csv"_qs, Lijstbytes()}, {u"lange-regel.csv"_qs, Lijstbytes() + QByteArray(1 << 20, 'x')}}));
        QVERIFY(MaakFifo(map.filePath(u"fifo.csv"_qs)));

        const QString pad = map.filePath(naam);
        const Resultaat<Lijstzoeker> zoeker = Lijstzoeker::Lees(pad);
        // The replacement works in place, so it is done on a copy. A reason without %1, or an
        // empty one, passes through unchanged.
        QCOMPARE(zoeker.reden(), QString(reden).replace(u"%1"_qs, QDir::toNativeSeparators(pad)));
        // The line whose number stands twice counts as well: eight lines in all.
        if (zoeker)
            QCOMPARE(zoeker->regels(), Lijst.size());
    }
};

QTEST_GUILESS_MAIN(TstLijstzoeker)
#include "tst_lijstzoeker.moc"
