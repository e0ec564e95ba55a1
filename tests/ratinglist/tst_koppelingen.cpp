// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Koppelingen.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Nummers = QHash<QString, QString>;

} // namespace

class TstKoppelingen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lezen_data()
    {
        QTest::addColumn<QByteArray>("bestand"); // empty: no file
        QTest::addColumn<Nummers>("nummers");
        QTest::addColumn<QStringList>("slecht");
        QTest::newRow("no file yet") << QByteArray() << Nummers() << QStringList();
        QTest::newRow("links and comments")
            << QByteArray("# Koppelingen\r\nMaria Smit, Anna;8789012\r\n\r\nGast, Onbekende;8000001\r\n")
            << Nummers{{u"Maria Smit, Anna"_qs, u"8789012"_qs}, {u"Gast, Onbekende"_qs, u"8000001"_qs}}
            << QStringList();
        QTest::newRow("UTF-8 name with a ;")
            << QByteArray("Zo\xC3\xAB; de tweede, Ans;7000001\n")
            << Nummers{{u"Zo\u00eb; de tweede, Ans"_qs, u"7000001"_qs}} << QStringList();
        QTest::newRow("a later line for the same name counts")
            << QByteArray("Wit, Jan;7000001\nWit, Jan;7000002\n") << Nummers{{u"Wit, Jan"_qs, u"7000002"_qs}}
            << QStringList();
        QTest::newRow("bad lines named, good ones used")
            << QByteArray("Wit, Jan;7000001\ngeen koppeling\nBos, Els;abc\nM\xFCller, Ren\xE9;7000003\n;7000004\n")
            << Nummers{{u"Wit, Jan"_qs, u"7000001"_qs}}
            << QStringList{u"regel 2: geen naam, \";\" en relatienummer"_qs,
                           u"regel 3: \"abc\" is geen relatienummer"_qs, u"regel 4: geen UTF-8-tekst"_qs,
                           u"regel 5: geen naam, \";\" en relatienummer"_qs};
    }
    void lezen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(Nummers, nummers);
        QFETCH(QStringList, slecht);
        QTemporaryDir map;
        if (!bestand.isEmpty())
            HULP(Maak(map.path(), {{u"KOPPELINGEN.csv"_qs, bestand}}));
        const Resultaat<Koppelingen> koppelingen = LeesKoppelingen(map.filePath(u"KOPPELINGEN.csv"_qs));
        QVERIFY2(koppelingen, qPrintable(koppelingen.reden()));
        QCOMPARE(koppelingen->nummers, nummers);
        QCOMPARE(koppelingen->slecht, slecht);
    }

    // A choice replaces its name's line and adds the others at the end; every
    // other line, the bad ones too, stays as it stands.
    void bewaren_data()
    {
        QTest::addColumn<QByteArray>("voor"); // empty: no file
        QTest::addColumn<QByteArray>("na");
        const Nummers nieuw{{u"Wit, Jan"_qs, u"7000009"_qs}, {u"Bos, Els"_qs, u"8000002"_qs}};
        QTest::newRow("first links") << QByteArray() << QByteArray("Bos, Els;8000002\r\nWit, Jan;7000009\r\n");
        QTest::newRow("a name's line replaced, its second line gone, other lines kept")
            << QByteArray("# mijn koppelingen\nWit, Jan;7000001\ngeen koppeling\nKok, Ko;7000005\r\nWit, Jan;7000002")
            << QByteArray("# mijn koppelingen\nWit, Jan;7000009\r\ngeen koppeling\nKok, Ko;7000005\r\n"
                          "Bos, Els;8000002\r\n");
    }
    void bewaren()
    {
        QFETCH(QByteArray, voor);
        QFETCH(QByteArray, na);
        QTemporaryDir map;
        if (!voor.isEmpty())
            HULP(Maak(map.path(), {{u"KOPPELINGEN.csv"_qs, voor}}));
        const Resultaat<void> bewaard = BewaarKoppelingen(
            map.filePath(u"KOPPELINGEN.csv"_qs), {{u"Wit, Jan"_qs, u"7000009"_qs}, {u"Bos, Els"_qs, u"8000002"_qs}});
        QVERIFY2(bewaard, qPrintable(bewaard.reden()));
        QCOMPARE(InhoudVanBestand(map.filePath(u"KOPPELINGEN.csv"_qs)), na);
    }

    // A links file that cannot be read is not used, and never rewritten.
    void onleesbaar()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"KOPPELINGEN.csv/"_qs, {}}}));
        const QString pad = map.filePath(u"KOPPELINGEN.csv"_qs);
        QVERIFY(!LeesKoppelingen(pad));
        const Resultaat<void> bewaard = BewaarKoppelingen(pad, {{u"Wit, Jan"_qs, u"7000009"_qs}});
        QVERIFY(!bewaard);
        QVERIFY2(bewaard.reden().startsWith(u"de koppelingen zijn niet bewaard, want het bestand is niet te lezen"),
                 qPrintable(bewaard.reden()));
        QCOMPARE(InhoudVan(map.path()), (Mapinhoud{{u"KOPPELINGEN.csv/"_qs, {}}}));
    }
};

QTEST_GUILESS_MAIN(TstKoppelingen)
#include "tst_koppelingen.moc"
