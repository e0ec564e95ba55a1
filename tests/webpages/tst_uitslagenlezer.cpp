#include "state/Programmatoestand.h"
#include "webpages/Uitslagenlezer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lines as the pairing program writes them; the reader cuts at the markers in them.
QByteArray Datumregel(const char *datum)
{
    return QByteArray("<p><b>Ronde 3 gespeeld op ") + datum + "</b></p>\r\n";
}
const QByteArray Kopregel = "<tr><th>Bord</th><th>Witspeler</th><th>Zwartspeler</th><th>Uitslag</th></tr>\r\n";
const QByteArray Eindregel = "<tr><td colspan=\"4\">Niet gespeeld</td></tr>\r\n";

QByteArray Spelregel(const QByteArray &wit, const QByteArray &zwart, const QByteArray &uitslag)
{
    return "<tr><td>1</td><td><a href=\"C1Sp1.htm\">" + wit + "</a></td><td><a href=\"C1Sp2.htm\">" + zwart
           + "</a></td><td align=\"center\">" + uitslag + "</td></tr>\r\n";
}

QByteArray Pagina(const QByteArray &spellen, const char *datum = "12-03-2024")
{
    return "<html><body>\r\n" + Datumregel(datum) + "<table>\r\n" + Kopregel + spellen + Eindregel
           + "</table></body></html>\r\n";
}

struct Spel
{
    QString datum, wit, zwart, uitslag;
    bool operator==(const Spel &) const = default;
};

QList<Spel> Spellen(const Programmatoestand &t, int ronde)
{
    QList<Spel> spellen;
    for (int k = 1; k <= MaxNuitslagenPerRonde; ++k) {
        Spel s{t.Uitslagenlijst(ronde, VlakDatum, k), t.Uitslagenlijst(ronde, VlakWit, k),
               t.Uitslagenlijst(ronde, VlakZwart, k), t.Uitslagenlijst(ronde, VlakUitslag, k)};
        if (s != Spel{})
            spellen.append(s);
    }
    return spellen;
}

bool LeesTekst(Programmatoestand &t, QByteArray pagina, int ronde = 3)
{
    LeegRonde(t, ronde);
    QBuffer buffer(&pagina);
    buffer.open(QIODevice::ReadOnly);
    return LeesUitslagen(buffer, t, ronde);
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template<>
char *toString(const Spel &s)
{
    return qstrdup(QStringLiteral("[%1|%2|%3|%4]").arg(s.datum, s.wit, s.zwart, s.uitslag).toUtf8().constData());
}
} // namespace QTest
QT_END_NAMESPACE

class TstUitslagenlezer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagina_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<QList<Spel>>("spellen");
        const QString d = u"24/03/12"_qs;

        QTest::newRow("games with names normalised")
            << Pagina(Spelregel("Jan de Wit", "Els Bos", "1-0") + Spelregel("Kees van der Berg", "Anna Smit", "rem"))
            << QList<Spel>{{d, u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs},
                           {d, u"Van der Berg, Kees"_qs, u"Smit, Anna"_qs, u"rem"_qs}};
        QTest::newRow("skip line in any case")
            << Pagina(Spelregel("Jan Wit", "Piet EXTERN", "0-1") + Spelregel("Jan Wit", "Els Bos", "0-1"))
            << QList<Spel>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"0-1"_qs}};
        QTest::newRow("one link plays against itself")
            << Pagina("<td><a href=\"x.htm\">Jan Wit</a></td><td align=\"center\">1-0</td>\r\n")
            << QList<Spel>{{d, u"Wit, Jan"_qs, u"Wit, Jan"_qs, u"1-0"_qs}};
        QTest::newRow("two links without result cell")
            << Pagina("<td><a href=\"x.htm\">Jan Wit</a></td><td><a href=\"y.htm\">Els Bos</a></td>\r\n")
            << QList<Spel>{};
        QTest::newRow("result cell is three characters")
            << Pagina(Spelregel("Jan Wit", "Els Bos", "1"))
            << QList<Spel>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1</"_qs}};
        QTest::newRow("nothing after the end line")
            << Pagina(Spelregel("Jan Wit", "Els Bos", "1-0") + Eindregel + Spelregel("Piet Hein", "Els Bos", "1-0"))
            << QList<Spel>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QTest::newRow("one-digit date parts")
            << Pagina(Spelregel("Jan Wit", "Els Bos", "0-1"), "1-3-2024")
            << QList<Spel>{{u"24/03/01"_qs, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"0-1"_qs}};
        QTest::newRow("unrecognised date")
            << Pagina(Spelregel("Jan Wit", "Els Bos", "0-1"), "12 maart 2024")
            << QList<Spel>{{u"??/??/??"_qs, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"0-1"_qs}};
        QTest::newRow("date marker with capital G: date from the 12th character")
            << QByteArray("Gespeeld op 12-03-2024</b>\n") + Kopregel + Spelregel("Jan Wit", "Els Bos", "1-0")
            << QList<Spel>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QTest::newRow("no date line") << QByteArray("<html>\n") + Kopregel + Spelregel("Jan Wit", "Els Bos", "1-0")
                                      << QList<Spel>{};
        QTest::newRow("no header line") << Datumregel("12-03-2024") + Spelregel("Jan Wit", "Els Bos", "1-0")
                                        << QList<Spel>{};
        QTest::newRow("no end line: game on the last line, without line end")
            << Datumregel("12-03-2024") + Kopregel + Spelregel("Jan Wit", "Els Bos", "1-0").chopped(2)
            << QList<Spel>{{d, u"Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QTest::newRow("Windows-1252 name")
            << Pagina(Spelregel("Ren\xE9 M\xFCller", "Els Bos", "1-0"))
            << QList<Spel>{{d, u"M\u00fcller, Ren\u00e9"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
    }
    void pagina()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(QList<Spel>, spellen);
        Programmatoestand t;
        QVERIFY(LeesTekst(t, pagina));
        QCOMPARE(Spellen(t, 3), spellen);
    }

    void honderdSpellenWelHonderdEenNiet()
    {
        QByteArray regels;
        for (int k = 1; k <= MaxNuitslagenPerRonde; ++k)
            regels += Spelregel("Wit " + QByteArray::number(k), "Zwart " + QByteArray::number(k), "1-0");
        Programmatoestand t;
        QVERIFY(LeesTekst(t, Pagina(regels)));
        QCOMPARE(Spellen(t, 3).size(), 100);
        QCOMPARE(t.Uitslagenlijst(3, VlakWit, 100), u"100, Wit"_qs);

        QVERIFY(!LeesTekst(t, Pagina(regels + Spelregel("Piet Hein", "Els Bos", "1-0"))));
        QCOMPARE(Spellen(t, 3).size(), 100);
    }

    void naamZonderAchternaamLaatRondeFalen()
    {
        Programmatoestand t;
        QVERIFY(!LeesTekst(t, Pagina(Spelregel("Jan Wit", "Els Bos", "1-0") + Spelregel("Bos ", "Jan Wit", "1-0"))));
        QCOMPARE(t.Uitslagenlijst(3, VlakWit, 1), u"Wit, Jan"_qs);
        QCOMPARE(t.Uitslagenlijst(3, VlakDatum, 2), u"24/03/12"_qs); // the failing game stored in part
        QVERIFY(t.Uitslagenlijst(3, VlakWit, 2).isEmpty());
    }

    void opnieuwLezenVervangtRonde()
    {
        Programmatoestand t;
        QVERIFY(LeesTekst(t, Pagina(Spelregel("Jan Wit", "Els Bos", "1-0") + Spelregel("Piet Hein", "Ko Kok", "0-1"))));
        QVERIFY(LeesTekst(t, Pagina(Spelregel("Ko Kok", "Els Bos", "rem"))));
        QCOMPARE(Spellen(t, 3), (QList<Spel>{{u"24/03/12"_qs, u"Kok, Ko"_qs, u"Bos, Els"_qs, u"rem"_qs}}));
    }

    // Pages are opened by name in the current directory, whatever the name's letter case on disk.
    void bestandInHuidigeMap()
    {
        QTemporaryDir map;
        QVERIFY(map.isValid());
        const QString vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(map.path()));
        auto terug = qScopeGuard([&] { QDir::setCurrent(vorige); });

        QFile pagina(map.filePath(u"c2r11uitslagen.HTM"_qs));
        QVERIFY(pagina.open(QIODevice::WriteOnly));
        pagina.write(Pagina(Spelregel("Jan Wit", "Els Bos", "1-0")));
        pagina.close();

        Programmatoestand t;
        QVERIFY(LeesUitslagenbestand(t, u'2', 11));
        QCOMPARE(Spellen(t, 11).size(), 1);

        t.Uitslagenlijst(12, VlakWit, 1) = u"oud"_qs;
        QVERIFY(!LeesUitslagenbestand(t, u'3', 12)); // no such page: the round is emptied
        QVERIFY(t.Uitslagenlijst(12, VlakWit, 1).isEmpty());
    }

    void rondeBuitenBereikRaaktNietsAan_data()
    {
        QTest::addColumn<int>("ronde");
        QTest::newRow("round 0") << 0;
        QTest::newRow("round 51") << 51;
    }
    void rondeBuitenBereikRaaktNietsAan()
    {
        QFETCH(int, ronde);
        Programmatoestand t;
        QVERIFY(LeesTekst(t, Pagina(Spelregel("Jan Wit", "Els Bos", "1-0")), 1));
        QVERIFY(LeesTekst(t, Pagina(Spelregel("Jan Wit", "Els Bos", "1-0")), 50));
        QVERIFY(!LeesUitslagenbestand(t, u'1', ronde));
        QCOMPARE(Spellen(t, 1).size(), 1);
        QCOMPARE(Spellen(t, 50).size(), 1);
    }

    void bestandsnaam()
    {
        QCOMPARE(Uitslagenbestandsnaam(u'2', 11), u"C2R11Uitslagen.htm"_qs);
        QCOMPARE(Uitslagenbestandsnaam(u'1', 3), u"C1R3Uitslagen.htm"_qs);
    }
};

QTEST_GUILESS_MAIN(TstUitslagenlezer)
#include "tst_uitslagenlezer.moc"
