// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/Bereikfout.h"
#include "state/Programmatoestand.h"

#include <QTest>

// Checks the index bounds of the tables in Programmatoestand and TSpeler, the text of the
// Bereikfout thrown outside them, and the values a fresh state starts with. Each slot builds its
// own Programmatoestand, so nothing carries over and the slots can run in any order.
class TstTabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grenzenVanDeTabellen()
    {
        // The highest index of each table is written first: with tables counted from 0, these
        // writes would already fall outside.
        Programmatoestand t;
        t.Toernooienlijst[MaxNtoernooien].Naam = u"laatste"_qs;
        t.Bestandenlijst[MaxNbestanden] = u"laatste"_qs;
        TSpeler speler;
        speler.Scores[MaxNronden] = u"laatste"_qs;
        t.Uitslagenlijst(MaxNronden, VlakUitslag, MaxNuitslagenPerRonde) = u"laatste"_qs;

        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Toernooienlijst[MaxNtoernooien + 1]);
        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Toernooienlijst[0]);
        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Bestandenlijst[MaxNbestanden + 1]);
        QVERIFY_THROWS_EXCEPTION(Bereikfout, speler.Scores[0]);
        QVERIFY_THROWS_EXCEPTION(Bereikfout, speler.Scores[MaxNronden + 1]);
        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Uitslagenlijst(0, VlakDatum, 1));
        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Uitslagenlijst(MaxNronden + 1, VlakDatum, 1));
        // Only the middle index is wrong here, so a check on the first and last index alone would
        // not throw.
        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Uitslagenlijst(1, 4, 1));
        QVERIFY_THROWS_EXCEPTION(Bereikfout, t.Uitslagenlijst(1, VlakDatum, MaxNuitslagenPerRonde + 1));
    }

    void foutmeldingNoemtTabelEnIndex()
    {
        Programmatoestand t;
        try {
            // The expected text spells out 1000, so changing the size of Bestandenlijst means
            // changing this index and message too.
            t.Bestandenlijst[1001];
            QFAIL("geen Bereikfout");
        } catch (const Bereikfout &fout) {
            QCOMPARE(fout.tekst(), u"Bereikfout: index 1001 ligt buiten 1..1000 van Bestandenlijst"_qs);
        }
    }

    void beginwaarden()
    {
        const Programmatoestand t;
        QVERIFY(t.Ratingsoort.isNull());
        QCOMPARE(t.Toernooinr, 0);
        QVERIFY(!t.VoorbereidingenOK);
        QCOMPARE(t.Toernooi, TToernooi{});
        QVERIFY(t.Uitslagenlijst(MaxNronden, VlakWit, MaxNuitslagenPerRonde).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstTabel)
#include "tst_tabel.moc"
