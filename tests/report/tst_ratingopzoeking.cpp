// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "report/Rapportsamenstelling.h"
#include "state/Programmatoestand.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Koppelingtabel = QHash<QString, QString>;
using Regeltabel = QHash<QString, QList<Kandidaat>>;

// Players with these names and the blank values the player list gives them.
QList<TSpeler> Spelers(const QStringList &namen)
{
    QList<TSpeler> spelers(namen.size());
    for (int i = 0; i < namen.size(); ++i) {
        TSpeler &speler = spelers[i];
        speler.Naam = namen[i];
        // Seven blanks for the number and four each for rating and birth year. The tests recognise
        // a player the lookup left alone by exactly these widths.
        speler.ID = QString(7, u' ');
        speler.Rating = speler.GebJaar = QString(4, u' ');
    }
    return spelers;
}

// The lookup as the report step asks it of the list at lijstpad.
Opzoekverslag ZoekOp(QList<TSpeler> &spelers, const QString &lijstpad, const QHash<QString, QString> &koppelingen = {})
{
    // The question is drawn up from the players and links first, so the list is searched just for
    // those names and numbers. The second step then writes what was found into spelers, which the
    // caller inspects afterwards.
    const Opzoekvraag vraag = VraagVoor(spelers, koppelingen);
    return ZoekBondsnrsEnratings(spelers, ZoekSpelersInRatinglijst(lijstpad, vraag.namen, vraag.nummers), koppelingen);
}

} // namespace

// Tests the lookup in two ways: through real list files in a temporary directory, and through
// StelRapportSamen with lambdas in place of the links and the list, which shows when it asks for
// them and with what.
class TstRatingopzoeking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Players not in the list keep their blank values and are reported by name, in
    // player order; the others get the values of their own line only.
    void spelersInToestand()
    {
        // The directory and the list in it are removed when the test function ends.
        QTemporaryDir map;
        HULP(Maak(map.path(),
                  {{u"RAPID.csv"_qs, "8001;Wit, Jan;;NED;1850;12;1975;M\r\n8003;Bos, Els;;NED;950;0;2010;V\r\n"}}));
        const QStringList namen{u"Wit, Jan"_qs, u"Onbekend, Piet"_qs, u"Bos, Els"_qs, u"Nieuw, Ko"_qs};
        QList<TSpeler> spelers = Spelers(namen);

        const Opzoekverslag verslag = ZoekOp(spelers, map.filePath(u"RAPID.csv"_qs));
        QCOMPARE(verslag.nietGevonden, (QStringList{u"Onbekend, Piet"_qs, u"Nieuw, Ko"_qs}));
        QVERIFY(verslag.lijstreden.isEmpty());
        QCOMPARE(spelers[0].ID, u"8001"_qs);
        QCOMPARE(spelers[1].ID, QString(7, u' '));
        QCOMPARE(spelers[1].Rating, QString(4, u' '));
        // The list holds 950, but the player gets it padded to the four columns of the rating.
        QCOMPARE(spelers[2].Rating, u" 950"_qs);
        QCOMPARE(spelers[3].GebJaar, QString(4, u' '));

        // No list of this kind: every player counts as not found, and the reason is kept.
        QList<TSpeler> zonder = Spelers(namen);
        // Only RAPID.csv was written, so this path does not exist. That is no failure of the
        // lookup: the players stay in the report as not found, and lijstreden tells why.
        const Opzoekverslag zonderLijst = ZoekOp(zonder, map.filePath(u"KLASSIEK.csv"_qs));
        QCOMPARE(zonderLijst.nietGevonden, namen);
        QVERIFY(zonderLijst.lijstreden.endsWith(u" bestaat niet"));

        // Without players the list is not asked at all.
        bool gevraagd = false;
        // Both flags are captured by reference and set inside the lambdas, so they show whether
        // StelRapportSamen called them.
        bool koppelingenGelezen = false;
        TToernooi zonderRonden;
        // First round 3 and last round 1 leave no round to report, and so no players.
        zonderRonden.Rmin = 3;
        zonderRonden.Rmax = 1;
        const Resultaat<Samenstelling> leeg = StelRapportSamen(
            zonderRonden, Rondepartijen{"Uitslagenlijst"},
            [&koppelingenGelezen](const QSet<QString> &) {
                koppelingenGelezen = true;
                return QHash<QString, QString>();
            },
            [&gevraagd](const QSet<QString> &, const QSet<QString> &) {
                gevraagd = true;
                return Opzoeking{};
            });
        // An empty report is still a success, not an error.
        QVERIFY(leeg);
        QVERIFY(!gevraagd);
        QVERIFY(!koppelingenGelezen);
        QVERIFY(leeg->rapport.Spelers.isEmpty() && leeg->verslag.nietGevonden.isEmpty());

        // The links are asked for the report's players only, and a link places its player.
        TToernooi eenRonde;
        eenRonde.Rmin = eenRonde.Rmax = 1;
        Rondepartijen rondes{"Rondepartijen"};
        // One game yields two players in the order named: De Wit, Jan at index 0 and Bos, Els at
        // index 1.
        rondes[1] = {Partij{u"24/03/12"_qs, u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"1-0"_qs}};
        QSet<QString> gevraagdeNamen;
        const Resultaat<Samenstelling> gekoppeld = StelRapportSamen(
            eenRonde, rondes,
            [&gevraagdeNamen](const QSet<QString> &spelersnamen) {
                gevraagdeNamen = spelersnamen;
                return QHash<QString, QString>{{u"Bos, Els"_qs, u"8123456"_qs}};
            },
            [](const QSet<QString> &, const QSet<QString> &nummers) {
                Opzoeking opzoeking;
                for (const QString &nummer : nummers)
                    opzoeking.perNummer.insert(nummer, Ratinggegevens{nummer, u" 987"_qs, u"2009"_qs});
                return opzoeking;
            });
        QVERIFY(gekoppeld);
        QCOMPARE(gevraagdeNamen, (QSet<QString>{u"De Wit, Jan"_qs, u"Bos, Els"_qs}));
        QCOMPARE(gekoppeld->rapport.Spelers[1].ID, u"8123456"_qs);
        QCOMPARE(gekoppeld->verslag.nietGevonden, QStringList{u"De Wit, Jan"_qs});
    }

    // Players "De Wit, Jan", "Bos, Els" and "Gast, Onbekende", each shown as
    // number|rating|birth year after the lookup.
    void gedeeldeNamenEnKoppelingen_data()
    {
        // The list is given as raw bytes, one line per player with fields separated by semicolons.
        // The order in which the lines are joined matters, since the first line with a name wins
        // and the line numbers are checked.
        QTest::addColumn<QByteArray>("lijst");
        QTest::addColumn<Koppelingtabel>("koppelingen");
        QTest::addColumn<QStringList>("spelers");
        QTest::addColumn<QStringList>("nietGevonden");
        QTest::addColumn<QStringList>("viaKoppeling");
        QTest::addColumn<QStringList>("meervoudig");
        // For a name on several lines, the candidates in list order; a name on one line has no
        // entry.
        QTest::addColumn<Regeltabel>("regels");

        const QByteArray w1 = "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n";
        const QByteArray w2 = "7012346;De Wit, Jan;;NED;950;3;2001;M\r\n";
        const QByteArray w3 = "7012347;De Wit, Jan;;NED;1500;8;1985;M\r\n";
        const QByteArray bos = "8123456;Bos, Els;;NED;987;14;2009;V\r\n";
        const QByteArray smit = "8789012;Smit, Anna Maria;;NED;1555;30;1990;V\r\n";
        const QString wit = u"De Wit, Jan"_qs;
        const QString gast = u"Gast, Onbekende"_qs;
        // The blank values of a player not found: seven, four and four blanks between the bars.
        const QString leeg = u"       |    |    "_qs;
        const QString eerste = u"7012345|1843|1971"_qs;
        const QString tweede = u"7012346| 950|2001"_qs;
        const QString els = u"8123456| 987|2009"_qs;
        // Makes the candidate expected for one line of De Wit, Jan. The rating is the list's own
        // text, 950 without padding, unlike the value written to the player; regel counts the
        // lines of the list from 1.
        const auto witregel = [&wit](const QString &nr, const QString &rating, const QString &jaar, qsizetype regel) {
            return Kandidaat{nr, wit, rating, jaar, Kandidaat::Soort::Gelijk, regel, {}, u"NED"_qs, u"M"_qs};
        };

        QTest::newRow("unique names without links")
            << w1 + bos << Koppelingtabel{} << QStringList{eerste, els, leeg} << QStringList{gast} << QStringList{}
            << QStringList{} << Regeltabel{};
        // The line of Bos, Els lies between the two, hence line numbers 1 and 3.
        QTest::newRow("a name on two lines: the first, both told")
            << w1 + bos + w2 << Koppelingtabel{} << QStringList{eerste, els, leeg} << QStringList{gast} << QStringList{}
            << QStringList{wit}
            << Regeltabel{{wit,
                           {witregel(u"7012345"_qs, u"1843"_qs, u"1971"_qs, 1),
                            witregel(u"7012346"_qs, u"950"_qs, u"2001"_qs, 3)}}};
        QTest::newRow("a name on three lines")
            << w1 + w2 + bos + w3 << Koppelingtabel{} << QStringList{eerste, els, leeg} << QStringList{gast}
            << QStringList{} << QStringList{wit}
            << Regeltabel{{wit,
                           {witregel(u"7012345"_qs, u"1843"_qs, u"1971"_qs, 1),
                            witregel(u"7012346"_qs, u"950"_qs, u"2001"_qs, 2),
                            witregel(u"7012347"_qs, u"1500"_qs, u"1985"_qs, 4)}}};
        // The link settles which line is used, but the name is still reported as standing on
        // several lines, with both candidates.
        QTest::newRow("a link chooses the second line")
            << w1 + w2 + bos << Koppelingtabel{{wit, u"7012346"_qs}} << QStringList{tweede, els, leeg}
            << QStringList{gast} << QStringList{wit} << QStringList{wit}
            << Regeltabel{{wit,
                           {witregel(u"7012345"_qs, u"1843"_qs, u"1971"_qs, 1),
                            witregel(u"7012346"_qs, u"950"_qs, u"2001"_qs, 2)}}};
        // A link that leads nowhere is ignored: the name decides as if there were no link, and
        // viaKoppeling stays empty.
        QTest::newRow("a link to a number not in the list leaves the first line")
            << w1 + w2 + bos << Koppelingtabel{{wit, u"9999999"_qs}} << QStringList{eerste, els, leeg}
            << QStringList{gast} << QStringList{} << QStringList{wit}
            << Regeltabel{{wit,
                           {witregel(u"7012345"_qs, u"1843"_qs, u"1971"_qs, 1),
                            witregel(u"7012346"_qs, u"950"_qs, u"2001"_qs, 2)}}};
        QTest::newRow("the name's own line with the linked number, not an earlier one")
            << "7012346;Wit, J. de;;NED;1200;1;2001;M\r\n" + w1 + w2 << Koppelingtabel{{wit, u"7012346"_qs}}
            << QStringList{tweede, leeg, leeg} << QStringList{u"Bos, Els"_qs, gast} << QStringList{wit}
            << QStringList{wit}
            << Regeltabel{{wit,
                           {witregel(u"7012345"_qs, u"1843"_qs, u"1971"_qs, 2),
                            witregel(u"7012346"_qs, u"950"_qs, u"2001"_qs, 3)}}};
        // The result is the same with or without the link, so viaKoppeling does not name the
        // player.
        QTest::newRow("a link that confirms a name's only line is not counted")
            << w1 + bos << Koppelingtabel{{wit, u"7012345"_qs}} << QStringList{eerste, els, leeg} << QStringList{gast}
            << QStringList{} << QStringList{} << Regeltabel{};
        QTest::newRow("a link to another number in the list outweighs the name")
            << w1 + bos + smit << Koppelingtabel{{wit, u"8789012"_qs}}
            << QStringList{u"8789012|1555|1990"_qs, els, leeg} << QStringList{gast} << QStringList{wit} << QStringList{}
            << Regeltabel{};
        // Once placed by the link, the guest no longer counts as not found, so nietGevonden is
        // empty.
        QTest::newRow("a link places a player not found by name")
            << w1 + bos + smit << Koppelingtabel{{gast, u"8789012"_qs}}
            << QStringList{eerste, els, u"8789012|1555|1990"_qs} << QStringList{} << QStringList{gast} << QStringList{}
            << Regeltabel{};
        QTest::newRow("a link to a number not in the list leaves a player not found")
            << w1 + bos << Koppelingtabel{{gast, u"9999999"_qs}} << QStringList{eerste, els, leeg} << QStringList{gast}
            << QStringList{} << QStringList{} << Regeltabel{};
    }
    void gedeeldeNamenEnKoppelingen()
    {
        QFETCH(QByteArray, lijst);
        // The alias is needed here: QFETCH is a macro, and the comma in QHash<QString, QString>
        // would split its arguments.
        QFETCH(Koppelingtabel, koppelingen);
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"KLASSIEK.csv"_qs, lijst}}));
        // These names and their order must match the rows above, which list their expected results
        // in the same order.
        QList<TSpeler> lijstspelers = Spelers({u"De Wit, Jan"_qs, u"Bos, Els"_qs, u"Gast, Onbekende"_qs});

        const Opzoekverslag verslag = ZoekOp(lijstspelers, map.filePath(u"KLASSIEK.csv"_qs), koppelingen);
        QStringList spelers;
        for (const TSpeler &speler : lijstspelers)
            spelers.append(speler.ID + u'|' + speler.Rating + u'|' + speler.GebJaar);
        // QTEST compares with the column of that name in the current row, so the text must equal
        // the one given to addColumn.
        QTEST(spelers, "spelers");
        QTEST(verslag.nietGevonden, "nietGevonden");
        QTEST(verslag.viaKoppeling, "viaKoppeling");
        QTEST(verslag.meervoudig, "meervoudig");
        QTEST(verslag.regels, "regels");
        // A player or number missing from a readable list is not a reason about the list itself,
        // so this stays empty even in the rows with unknown numbers.
        QVERIFY(verslag.lijstreden.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstRatingopzoeking)
#include "tst_ratingopzoeking.moc"
