#include "report/Spelerslijst.h"
#include "state/Bereikfout.h"
#include "state/Programmatoestand.h"

#include <QTest>

namespace {

void ZetSpel(Programmatoestand &t, int ronde, int k, const QString &wit, const QString &zwart, const QString &uitslag,
             const QString &datum = u"24/03/12"_qs)
{
    t.Uitslagenlijst(ronde, VlakDatum, k) = datum;
    t.Uitslagenlijst(ronde, VlakWit, k) = wit;
    t.Uitslagenlijst(ronde, VlakZwart, k) = zwart;
    t.Uitslagenlijst(ronde, VlakUitslag, k) = uitslag;
}

QString Regel132Begin()
{
    return u"132"_qs + QString(86, u' ');
}

} // namespace

class TstSpelerslijst : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eenSpel()
    {
        Programmatoestand t;
        t.Toernooi.Rmin = t.Toernooi.Rmax = 4;
        ZetSpel(t, 4, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        int nsp = -1;
        VulSpelerslijst(t, nsp);
        QCOMPARE(nsp, 2);
        QCOMPARE(t.Toernooi.Nspelers, 2);
        QCOMPARE(t.Spelerslijst[1].Naam, u"A"_qs);
        QCOMPARE(t.Spelerslijst[1].Scores[4], u"   2 w 1  "_qs);
        QCOMPARE(t.Spelerslijst[2].Scores[4], u"   1 b 0  "_qs);
        QCOMPARE(t.Spelerslijst[2].ID, QString(7, u' '));
        QCOMPARE(t.Spelerslijst[2].Rating, QString(4, u' '));
        QCOMPARE(t.Spelerslijst[2].GebJaar, QString(4, u' '));
        QCOMPARE(t.Regel132, Regel132Begin() + u"  24/03/12"_qs);
        QCOMPARE(t.Regel132.size(), 99);
    }

    void uitslagen_data()
    {
        QTest::addColumn<QString>("uitslag");
        QTest::addColumn<QString>("wit");
        QTest::addColumn<QString>("zwart");
        QTest::newRow("white wins") << u"1-0"_qs << u"   2 w 1  "_qs << u"   1 b 0  "_qs;
        QTest::newRow("black wins") << u"0-1"_qs << u"   2 w 0  "_qs << u"   1 b 1  "_qs;
        QTest::newRow("draw") << u"rem"_qs << u"   2 w =  "_qs << u"   1 b =  "_qs;
        QTest::newRow("letter case counts") << u"Rem"_qs << QString(10, u' ') << QString(10, u' ');
        QTest::newRow("forfeit not recognised") << u"+-<"_qs << QString(10, u' ') << QString(10, u' ');
        QTest::newRow("cell end") << u"1</"_qs << QString(10, u' ') << QString(10, u' ');
    }
    void uitslagen()
    {
        QFETCH(QString, uitslag);
        QFETCH(QString, wit);
        QFETCH(QString, zwart);
        Programmatoestand t;
        t.Toernooi.Rmin = t.Toernooi.Rmax = 1;
        ZetSpel(t, 1, 1, u"A"_qs, u"B"_qs, uitslag);
        int nsp = 0;
        VulSpelerslijst(t, nsp);
        QCOMPARE(nsp, 2); // players of an unrecognised result are numbered all the same
        QCOMPARE(t.Spelerslijst[1].Scores[1], wit);
        QCOMPARE(t.Spelerslijst[2].Scores[1], zwart);
    }

    // Numbers follow first appearance over the rounds; a player keeps one number;
    // a round without games keeps its columns in the dates line and gives blank entries.
    void nummeringOverRondes()
    {
        Programmatoestand t;
        t.Toernooi.Rmin = 2;
        t.Toernooi.Rmax = 4;
        ZetSpel(t, 2, 1, u"A"_qs, u"B"_qs, u"1-0"_qs, u"24/03/01"_qs);
        ZetSpel(t, 2, 2, u"C"_qs, u"D"_qs, u"rem"_qs, u"24/03/01"_qs);
        ZetSpel(t, 4, 1, u"D"_qs, u"E"_qs, u"0-1"_qs, u"24/03/15"_qs);
        ZetSpel(t, 4, 2, u"B"_qs, u"A"_qs, u"1-0"_qs, u"24/03/15"_qs);
        ZetSpel(t, 4, 3, u"b"_qs, u"B "_qs, u"1-0"_qs, u"24/03/15"_qs); // other case, other blank: other players
        ZetSpel(t, 5, 1, u"X"_qs, u"Y"_qs, u"1-0"_qs); // outside the chosen rounds
        t.Spelerslijst[1].Scores[1] = u"onaangeroerd"_qs;
        int nsp = 0;
        VulSpelerslijst(t, nsp);

        QCOMPARE(nsp, 7);
        const QStringList namen{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"b"_qs, u"B "_qs};
        for (int i = 0; i < namen.size(); ++i)
            QCOMPARE(t.Spelerslijst[i + 1].Naam, namen[i]);
        QCOMPARE(t.Spelerslijst[1].Scores[2], u"   2 w 1  "_qs);
        QCOMPARE(t.Spelerslijst[1].Scores[3], QString(10, u' '));
        QCOMPARE(t.Spelerslijst[1].Scores[4], u"   2 b 0  "_qs);
        QCOMPARE(t.Spelerslijst[4].Scores[4], u"   5 w 0  "_qs);
        QCOMPARE(t.Spelerslijst[5].Scores[2], QString(10, u' '));
        QCOMPARE(t.Spelerslijst[1].Scores[1], u"onaangeroerd"_qs);
        QCOMPARE(t.Regel132, Regel132Begin() + u"  24/03/01"_qs + QString(10, u' ') + u"  24/03/15"_qs);
    }

    void zelfdeNaamTweeKeer()
    {
        Programmatoestand t;
        t.Toernooi.Rmin = t.Toernooi.Rmax = 1;
        ZetSpel(t, 1, 1, u"A"_qs, u"A"_qs, u"1-0"_qs);
        ZetSpel(t, 1, 2, u"B"_qs, u"C"_qs, u"1-0"_qs);
        ZetSpel(t, 1, 3, u"C"_qs, u"B"_qs, u"rem"_qs);
        int nsp = 0;
        VulSpelerslijst(t, nsp);
        QCOMPARE(nsp, 3);
        QCOMPARE(t.Spelerslijst[1].Scores[1], u"   1 b 0  "_qs); // black entry is written last
        QCOMPARE(t.Spelerslijst[2].Scores[1], u"   3 b =  "_qs); // the later game remains
    }

    void beginNaEindronde()
    {
        Programmatoestand t;
        t.Toernooi.Rmin = 5;
        t.Toernooi.Rmax = 3;
        ZetSpel(t, 4, 1, u"A"_qs, u"B"_qs, u"1-0"_qs);
        t.Spelerslijst[1].Scores[4] = u"oud"_qs;
        int nsp = 9;
        VulSpelerslijst(t, nsp);
        QCOMPARE(nsp, 0);
        QCOMPARE(t.Toernooi.Nspelers, 0);
        QCOMPARE(t.Regel132, Regel132Begin());
        QCOMPARE(t.Spelerslijst[1].Scores[4], u"oud"_qs);
    }

    void tweehonderdSpelersWelMeerNiet()
    {
        Programmatoestand t;
        t.Toernooi.Rmin = 1;
        t.Toernooi.Rmax = 2;
        for (int k = 1; k <= 100; ++k)
            ZetSpel(t, 1, k, QString::number(2 * k - 1), QString::number(2 * k), u"1-0"_qs);
        int nsp = 0;
        VulSpelerslijst(t, nsp);
        QCOMPARE(nsp, 200);
        QCOMPARE(t.Spelerslijst[199].Scores[1], u" 200 w 1  "_qs);

        ZetSpel(t, 2, 1, u"1"_qs, u"201"_qs, u"1-0"_qs);
        try {
            VulSpelerslijst(t, nsp);
            QFAIL("201 spelers geaccepteerd");
        } catch (const Bereikfout &fout) {
            QCOMPARE(fout.tekst(), u"Meer dan 200 spelers in de gekozen ronden: geen rapportage gemaakt"_qs);
        }
    }
};

QTEST_GUILESS_MAIN(TstSpelerslijst)
#include "tst_spelerslijst.moc"
