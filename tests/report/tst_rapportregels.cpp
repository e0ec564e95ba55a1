// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/Rapportregels.h"
#include "state/Rapportinhoud.h"

#include <QTest>

namespace {

Rapportinhoud Toestand(int rmin, int rmax)
{
    Rapportinhoud t;
    TToernooi &toernooi = t.Toernooi;
    toernooi.Naam = u"Voorjaarstoernooi"_qs;
    toernooi.Plaats = u"Utrecht"_qs;
    toernooi.Federatie = u"NED"_qs;
    toernooi.Begindatum = u"2024/03/01"_qs;
    toernooi.Einddatum = u"2024/03/15"_qs;
    toernooi.Indeling = u"Zwitsers"_qs;
    toernooi.Arbiter = u"P. Scheids"_qs;
    toernooi.Speeltempo = u"90 min + 30 s"_qs;
    toernooi.Rmin = rmin;
    toernooi.Rmax = rmax;
    t.Regel132 = u"132"_qs + QString(86, u' ');
    return t;
}

void ZetSpeler(Rapportinhoud &t, int nr, const QString &naam, const QString &id, const QString &rating,
               const QString &jaar)
{
    t.Spelers.resize(std::max(int(t.Spelers.size()), nr));
    TSpeler &s = t.Spelers[nr - 1];
    s.Naam = naam;
    s.ID = id;
    s.Rating = rating;
    s.GebJaar = jaar;
    t.Toernooi.Nspelers = int(t.Spelers.size());
}

QStringList Vul(const Rapportinhoud &t)
{
    return VulRapportage(t);
}

} // namespace

class TstRapportregels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kopregelsZonderSpelers()
    {
        Rapportinhoud t = Toestand(3, 2);
        t.Toernooi.Indeling.clear();
        const QStringList verwacht{
            u"012 Voorjaarstoernooi"_qs,
            u"022 Utrecht"_qs,
            u"032 NED"_qs,
            u"042 2024/03/01"_qs,
            u"052 2024/03/15"_qs,
            u"062 0"_qs,
            u"072 "_qs,
            u"082 "_qs,
            u"092 "_qs,
            u"102 P. Scheids"_qs,
            u"112 "_qs,
            u"122 90 min + 30 s"_qs,
            t.Regel132,
        };
        QCOMPARE(Vul(t), verwacht);
        QCOMPARE(Rapporttekst({u"a"_qs, u"b"_qs}), u"a\nb\n"_qs);
    }

    void spelerregel()
    {
        Rapportinhoud t = Toestand(3, 5);
        ZetSpeler(t, 1, u"De Wit, Jan"_qs, u"8001234"_qs, u"1850"_qs, u"1975"_qs);
        ZetSpeler(t, 2, u"Bos, Els"_qs, QString(7, u' '), QString(4, u' '), QString(4, u' '));
        t.Spelers[0].Scores[3] = u"   2 w 1  "_qs;
        t.Spelers[0].Scores[4] = QString(10, u' ');
        t.Spelers[0].Scores[5] = u"  12 b =  "_qs;
        for (int r = 3; r <= 5; ++r)
            t.Spelers[1].Scores[r] = QString(10, u' ');
        t.Spelers[1].Scores[3] = u"   1 b 0  "_qs;

        const QStringList regels = Vul(t);
        QCOMPARE(regels.size(), 15);
        QCOMPARE(regels[5], u"062 2"_qs);
        //                  1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890
        QCOMPARE(
            regels[13],
            u"001    1      De Wit, Jan                       1850 NED 8001234     1975        0.0          2 w 1              12 b =  "_qs);
        QCOMPARE(
            regels[14],
            u"001    2      Bos, Els                               NED                         0.0          1 b 0                      "_qs);
        for (const QString &regel : regels.mid(13))
            QCOMPARE(regel.size(), 121);
        // Columns counted from 1: rating 49-52, federation 54-56, number 58-64, year 70-73, points 81-84, rounds
        // from 92.
        const QString &r = regels[13];
        QCOMPARE(r.mid(48, 4), u"1850"_qs);
        QCOMPARE(r.mid(53, 3), u"NED"_qs);
        QCOMPARE(r.mid(57, 7), u"8001234"_qs);
        QCOMPARE(r.mid(69, 4), u"1975"_qs);
        QCOMPARE(r.mid(80, 4), u" 0.0"_qs);
        QCOMPARE(r.mid(91, 10), u"   2 w 1  "_qs);
    }

    void naamlengte_data()
    {
        QTest::addColumn<int>("lengte");
        QTest::addColumn<int>("ratingkolom"); // 0-based index where the rating starts
        QTest::newRow("33 characters: blank in column 48") << 33 << 48;
        QTest::newRow("34 characters fill column 48") << 34 << 48;
        QTest::newRow("36 characters move two columns") << 36 << 50;
    }
    void naamlengte()
    {
        QFETCH(int, lengte);
        QFETCH(int, ratingkolom);
        Rapportinhoud t = Toestand(1, 1);
        const QString naam = QString(lengte - 1, u'x') + u'z';
        ZetSpeler(t, 1, naam, u"8001234"_qs, u"1850"_qs, u"1975"_qs);
        t.Spelers[0].Scores[1] = u"   2 w 1  "_qs;
        const QString regel = Vul(t).at(13);
        QCOMPARE(regel.indexOf(u'z'), 14 + lengte - 1);
        QCOMPARE(regel.mid(ratingkolom, 4), u"1850"_qs);
        QCOMPARE(regel.size(), 101 + ratingkolom - 48);
    }
};

QTEST_GUILESS_MAIN(TstRapportregels)
#include "tst_rapportregels.moc"
