// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "state/Programmatoestand.h"
#include "ui/stappen/Ratingopzoeking.h"

#include <QTemporaryDir>
#include <QTest>

class TstRatingopzoeking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Players not in the list keep their blank values and are reported by name, in
    // player order; the others get the values of their own line only.
    void spelersInToestand()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(),
                  {{u"RAPID.csv"_qs, "8001;Wit, Jan;;NED;1850;12;1975;M\r\n8003;Bos, Els;;NED;950;0;2010;V\r\n"}}));
        Programmatoestand t;
        const QStringList namen{u"Wit, Jan"_qs, u"Onbekend, Piet"_qs, u"Bos, Els"_qs, u"Nieuw, Ko"_qs};
        for (int i = 0; i < namen.size(); ++i) {
            TSpeler &speler = t.Spelerslijst[i + 1];
            speler.Naam = namen[i];
            speler.ID = QString(7, u' ');
            speler.Rating = speler.GebJaar = QString(4, u' ');
        }

        const Opzoekverslag verslag = ZoekBondsnrsEnratings(t.Spelerslijst, 4, map.filePath(u"RAPID.csv"_qs));
        QCOMPARE(verslag.nietGevonden, (QStringList{u"Onbekend, Piet"_qs, u"Nieuw, Ko"_qs}));
        QVERIFY(verslag.lijstreden.isEmpty());
        QCOMPARE(t.Spelerslijst[1].ID, u"8001"_qs);
        QCOMPARE(t.Spelerslijst[2].ID, QString(7, u' '));
        QCOMPARE(t.Spelerslijst[2].Rating, QString(4, u' '));
        QCOMPARE(t.Spelerslijst[3].Rating, u" 950"_qs);
        QCOMPARE(t.Spelerslijst[4].GebJaar, QString(4, u' '));

        // No list of this kind: every player counts as not found, and the reason is kept.
        const Opzoekverslag zonderLijst = ZoekBondsnrsEnratings(t.Spelerslijst, 4, map.filePath(u"KLASSIEK.csv"_qs));
        QCOMPARE(zonderLijst.nietGevonden, namen);
        QVERIFY(zonderLijst.lijstreden.endsWith(u" bestaat niet"));
        QCOMPARE(ZoekBondsnrsEnratings(t.Spelerslijst, 0, map.filePath(u"KLASSIEK.csv"_qs)).nietGevonden,
                 QStringList());
    }

    // A player not found by name but linked to a number gets that number's
    // first line, and counts as found; a link to a number not in the list
    // leaves the player not found. A name found exactly ignores its link.
    void koppelingen()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(),
                  {{u"KLASSIEK.csv"_qs,
                    "8789012;Smit, Anna Maria;;NED;1555;30;1990;V\r\n"
                    "8789012;Smit, A.M.;;NED;1400;3;1990;V\r\n"
                    "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n"}}));
        Programmatoestand t;
        const QStringList namen{u"Maria Smit, Anna"_qs, u"Gast, Onbekende"_qs, u"De Wit, Jan"_qs};
        for (int i = 0; i < namen.size(); ++i) {
            TSpeler &speler = t.Spelerslijst[i + 1];
            speler.Naam = namen[i];
            speler.ID = QString(7, u' ');
            speler.Rating = speler.GebJaar = QString(4, u' ');
        }
        const QHash<QString, QString> koppelingen{{u"Maria Smit, Anna"_qs, u"8789012"_qs},
                                                  {u"Gast, Onbekende"_qs, u"9999999"_qs},
                                                  {u"De Wit, Jan"_qs, u"8789012"_qs}};
        const Opzoekverslag verslag =
            ZoekBondsnrsEnratings(t.Spelerslijst, 3, map.filePath(u"KLASSIEK.csv"_qs), koppelingen);
        QCOMPARE(verslag.nietGevonden, QStringList{u"Gast, Onbekende"_qs});
        QCOMPARE(verslag.viaKoppeling, 1);
        QCOMPARE(t.Spelerslijst[1].ID, u"8789012"_qs);
        QCOMPARE(t.Spelerslijst[1].Rating, u"1555"_qs);
        QCOMPARE(t.Spelerslijst[1].GebJaar, u"1990"_qs);
        QCOMPARE(t.Spelerslijst[2].ID, QString(7, u' '));
        QCOMPARE(t.Spelerslijst[3].ID, u"7012345"_qs);
    }
};

QTEST_GUILESS_MAIN(TstRatingopzoeking)
#include "tst_ratingopzoeking.moc"
