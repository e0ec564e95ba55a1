// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Paginabouwer.h"
#include "Testbestanden.h"
#include "state/Grenzen.h"
#include "webpages/Uitslagenlezer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

Rondelezing LeesTekst(QByteArray pagina)
{
    QBuffer buffer(&pagina);
    buffer.open(QIODevice::ReadOnly);
    return LeesUitslagen(buffer);
}

QByteArray Honderd()
{
    QByteArray regels;
    for (int k = 1; k <= MaxNuitslagenPerRonde; ++k)
        regels += Pagina::Spelregel("Wit " + QByteArray::number(k), "Zwart " + QByteArray::number(k), "1-0");
    return regels;
}

} // namespace

class TstUitslagenlezer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagina_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<QList<Partij>>("spellen");
        const QString d = u"24/03/12"_qs;

        QTest::newRow("games with names normalised")
            << Pagina::Uitslagen(Pagina::Spelregel("Jan de Wit", "Els Bos", "1-0")
                                 + Pagina::Spelregel("Kees van der Berg", "Anna Smit", "rem"))
            << QList<Partij>{{d, u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs},
                             {d, u"Van der Berg, Kees"_qs, u"Smit, Anna"_qs, u"rem"_qs}};
        QTest::newRow("skip line in any case") << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Piet EXTERN", "0-1")
                                                                    + Pagina::Spelregel("Jan Wit", "Els Bos", "0-1"))
                                               << QList<Partij>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"0-1"_qs}};
        // A player is read from his own link: a row with one never plays him against himself.
        QTest::newRow("one link: a row of one player")
            << Pagina::Uitslagen("<td><a href=\"x.htm\">Jan Wit</a></td><td align=\"center\">1-0</td>\r\n")
            << QList<Partij>{{d, u"Wit, Jan"_qs, QString(), u"1-0"_qs}};
        QTest::newRow("a bye: the black cell holds no link")
            << Pagina::Uitslagen(Pagina::Spelregel("Jan de Wit", "Els Bos", "1-0")
                                 + "<tr><td>2</td><td><a href=\"C1Sp9.htm\">Piet Hein</a></td><td>Bye</td>"
                                   "<td align=\"center\">1-0</td></tr>\r\n")
            << QList<Partij>{{d, u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs},
                             {d, u"Hein, Piet"_qs, QString(), u"1-0"_qs}};
        QTest::newRow("no link at all: no player")
            << Pagina::Uitslagen("<td>Jan Wit</a></td><td>Els Bos</a></td><td align=\"center\">1-0</td>\r\n")
            << QList<Partij>{};
        QTest::newRow("two links without result cell")
            << Pagina::Uitslagen("<td><a href=\"x.htm\">Jan Wit</a></td><td><a href=\"y.htm\">Els Bos</a></td>\r\n")
            << QList<Partij>{};
        QTest::newRow("result cell is three characters")
            << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "1"))
            << QList<Partij>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1</"_qs}};
        QTest::newRow("nothing after the end line")
            << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "1-0") + Pagina::Eindregel()
                                 + Pagina::Spelregel("Piet Hein", "Els Bos", "1-0"))
            << QList<Partij>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QTest::newRow("one-digit date parts")
            << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "0-1"), "1-3-2024")
            << QList<Partij>{{u"24/03/01"_qs, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"0-1"_qs}};
        QTest::newRow("unrecognised date")
            << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "0-1"), "12 maart 2024")
            << QList<Partij>{{u"??/??/??"_qs, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"0-1"_qs}};
        QTest::newRow("date marker with capital G: date from the 12th character")
            << QByteArray("Gespeeld op 12-03-2024</b>\n") + Pagina::Kopregel()
                + Pagina::Spelregel("Jan Wit", "Els Bos", "1-0")
            << QList<Partij>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QTest::newRow("no date line") << QByteArray("<html>\n") + Pagina::Kopregel()
                + Pagina::Spelregel("Jan Wit", "Els Bos", "1-0")
                                      << QList<Partij>{};
        QTest::newRow("no header line") << Pagina::Datumregel("12-03-2024")
                + Pagina::Spelregel("Jan Wit", "Els Bos", "1-0")
                                        << QList<Partij>{};
        QTest::newRow("no end line: game on the last line, without line end")
            << Pagina::Datumregel("12-03-2024") + Pagina::Kopregel()
                + Pagina::Spelregel("Jan Wit", "Els Bos", "1-0").chopped(2)
            << QList<Partij>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QTest::newRow("Windows-1252 name")
            << Pagina::Uitslagen(Pagina::Spelregel("Ren\xE9 M\xFCller", "Els Bos", "1-0"))
            << QList<Partij>{{d, u"M\u00fcller, Ren\u00e9"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
    }
    void pagina()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(QList<Partij>, spellen);
        const Rondelezing lezing = LeesTekst(pagina);
        QVERIFY2(!lezing.fout, qPrintable(lezing.fout ? lezing.fout->reden : QString()));
        QCOMPARE(lezing.partijen, spellen);
    }

    // A failure keeps the games read before it and says why.
    void mislukt_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<int>("partijen");
        QTest::addColumn<QString>("reden");
        QTest::newRow("101st game") << Pagina::Uitslagen(Honderd() + Pagina::Spelregel("Piet Hein", "Els Bos", "1-0"))
                                    << 100 << u"de pagina heeft meer dan 100 partijen"_qs;
        QTest::newRow("name without surname") << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "1-0")
                                                                   + Pagina::Spelregel("Bos ", "Jan Wit", "1-0"))
                                              << 1 << u"de naam \"Bos \" heeft geen achternaam"_qs;
        QTest::newRow("a line beyond the bound") << Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "1-0")
                                                                      + QByteArray(1024 * 1024 + 1, 'x') + "\r\n")
                                                 << 1 << u"een regel is langer dan 1048576 tekens"_qs;
    }
    void mislukt()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(int, partijen);
        QFETCH(QString, reden);
        const Rondelezing lezing = LeesTekst(pagina);
        QVERIFY(lezing.fout);
        QCOMPARE(lezing.fout->reden, reden);
        QCOMPARE(lezing.partijen.size(), partijen);
    }

    void honderdSpellen()
    {
        const Rondelezing lezing = LeesTekst(Pagina::Uitslagen(Honderd()));
        QVERIFY(!lezing.fout);
        QCOMPARE(lezing.partijen.size(), 100);
        QCOMPARE(lezing.partijen.last().wit, u"100, Wit"_qs);
    }

    void datumregel_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<bool>("datumregel");
        QTest::newRow("with date line") << Pagina::Uitslagen({}) << true;
        QTest::newRow("date marker in other case") << QByteArray("Gespeeld op 12-03-2024</b>\n") << true;
        QTest::newRow("no date line") << QByteArray("<html><body>geen uitslagen</body></html>\n") << false;
    }
    void datumregel()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(bool, datumregel);
        QCOMPARE(LeesTekst(pagina).datumregel, datumregel);
    }

    // Pages are read from the folder handed in, whatever the name's letter case on disk.
    void bestandInMap()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(),
                  {{u"c2r11uitslagen.HTM"_qs, Pagina::Uitslagen(Pagina::Spelregel("Jan Wit", "Els Bos", "1-0"))}}));
        const Rondelezing lezing = LeesUitslagenbestand(map.path(), u'2', 11);
        QVERIFY(!lezing.fout);
        QCOMPARE(lezing.partijen.size(), 1);
    }

    void bestandMislukt_data()
    {
        QTest::addColumn<QString>("bestand"); // what stands at the page's name: nothing, a FIFO, a large file
        QTest::addColumn<QString>("reden"); // %1: the folder
        QTest::newRow("page missing") << QString() << u"de pagina C3R12Uitslagen.htm ontbreekt in de map \"%1\""_qs;
        QTest::newRow("page is a FIFO") << u"fifo"_qs << u"\"%1/C3R12Uitslagen.htm\" is geen gewoon bestand"_qs;
        QTest::newRow("page larger than a page can be")
            << u"groot"_qs << u"\"%1/C3R12Uitslagen.htm\" is groter dan 8 MB"_qs;
    }
    void bestandMislukt()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, bestand);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath(u"C3R12Uitslagen.htm"_qs);
        if (bestand == u"fifo")
            QVERIFY(MaakFifo(pad));
        if (bestand == u"groot") {
            QFile groot(pad);
            QVERIFY(groot.open(QIODevice::WriteOnly) && groot.resize(8 * 1024 * 1024 + 1)); // sparse: no room taken
        }
        const Rondelezing lezing = LeesUitslagenbestand(map.path(), u'3', 12);
        QVERIFY(lezing.fout);
        QCOMPARE(lezing.fout->reden, reden.arg(QDir::toNativeSeparators(map.path())));
        QVERIFY(lezing.partijen.isEmpty());
    }

    void bestandsnaam()
    {
        QCOMPARE(Uitslagenbestandsnaam(u'2', 11), u"C2R11Uitslagen.htm"_qs);
        QCOMPARE(Uitslagenbestandsnaam(u'1', 3), u"C1R3Uitslagen.htm"_qs);
    }
};

QTEST_GUILESS_MAIN(TstUitslagenlezer)
#include "tst_uitslagenlezer.moc"
