// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders the file dialogs remember go into a file of the program's own,
// beside the director's settings file, which stays as he wrote it.

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Instellingenbestand.h"
#include "werkmap/Mapgeheugen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TstMapgeheugen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A folder chosen is offered again next time, as long as it exists; each key its own.
    void onthoudMap()
    {
        QTemporaryDir map;
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        HULP(Maak(map.path(), {{u"paginas/"_qs, {}}, {u"lijsten/"_qs, {}}}));
        const QString paginas = map.filePath(u"paginas"_qs);
        QCOMPARE(OnthoudenMap(instellingen, u"Websitezip"_qs, u"/standaard"_qs), u"/standaard"_qs);

        QVERIFY(OnthoudMap(instellingen, u"Websitezip"_qs, paginas + u"/toernooi.zip"_qs));
        QVERIFY(OnthoudMap(instellingen, u"Ratinglijst"_qs, map.filePath(u"lijsten/KLASSIEK.zip"_qs)));
        QVERIFY(OnthoudMap(instellingen, u"Rapport"_qs, QString())); // a cancelled dialog: nothing
        QCOMPARE(OnthoudenMap(instellingen, u"Websitezip"_qs, u"/standaard"_qs), paginas);
        QCOMPARE(OnthoudenMap(instellingen, u"Ratinglijst"_qs, u"/standaard"_qs), map.filePath(u"lijsten"_qs));
        QCOMPARE(OnthoudenMap(instellingen, u"Rapport"_qs, u"/standaard"_qs), u"/standaard"_qs);

        QVERIFY(QDir(paginas).removeRecursively());
        QCOMPARE(OnthoudenMap(instellingen, u"Websitezip"_qs, u"/standaard"_qs), u"/standaard"_qs);
    }

    // A check box's state comes back; without one, or without a settings file, the default.
    void onthoudVinkje()
    {
        QTemporaryDir map;
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        for (const bool standaard : {false, true})
            QCOMPARE(OnthoudenVinkje(instellingen, u"AlleSpelers"_qs, standaard), standaard);
        QVERIFY(OnthoudVinkje(instellingen, u"AlleSpelers"_qs, true));
        QCOMPARE(OnthoudenVinkje(instellingen, u"AlleSpelers"_qs, false), true);
        QVERIFY(OnthoudVinkje(instellingen, u"AlleSpelers"_qs, false));
        QCOMPARE(OnthoudenVinkje(instellingen, u"AlleSpelers"_qs, true), false);

        QVERIFY(OnthoudVinkje(QString(), u"AlleSpelers"_qs, true)); // no settings file: nothing to keep
        QCOMPARE(OnthoudenVinkje(QString(), u"AlleSpelers"_qs, false), false);
        QCOMPARE(QDir(map.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{u"onthouden.ini"_qs});
    }

    // The director's settings file is never written: his comments, his
    // layout, a value with a remark after it, his letters, all stay byte for
    // byte, and the next start reads his addresses as before.
    void instellingenbestandBlijft()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"keuze/"_qs, {}}}));
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        const QByteArray eigen = "# mijn adressen\n[Ratinglijst]\n# oude: Rapid=/x\nRapid=/eigen/RAPID.zip ; ook "
                                 "nieuw\n\n; Zoë's aantekening\r\n";
        HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, eigen}}));

        QVERIFY(OnthoudMap(instellingen, u"Rapport"_qs, map.filePath(u"keuze/x.txt"_qs)));
        QVERIFY(OnthoudVinkje(instellingen, u"AlleSpelers"_qs, true));
        QCOMPARE(OnthoudenMap(instellingen, u"Rapport"_qs, u"/standaard"_qs), map.filePath(u"keuze"_qs));
        QCOMPARE(OnthoudenVinkje(instellingen, u"AlleSpelers"_qs, false), true);
        QCOMPARE(InhoudVanBestand(instellingen), eigen);
        const Gelezeninstellingen gelezen = LeesInstellingenbestand(instellingen);
        QCOMPARE(gelezen.instellingen.adres(u'R'), u"https://www.knsb.nl/eigen/RAPID.zip"_qs);
        QCOMPARE(gelezen.genegeerd, QStringList());
    }

    // What an earlier version remembered in the settings file still counts
    // until the program remembers it anew, in its own file.
    void eerderOnthouden()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"oud/"_qs, {}}, {u"nieuw/"_qs, {}}}));
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        const QByteArray eerder = "[Mappen]\nRapport=" + map.filePath(u"oud"_qs).toUtf8() + "\n";
        HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, eerder}}));
        QCOMPARE(OnthoudenMap(instellingen, u"Rapport"_qs, u"/standaard"_qs), map.filePath(u"oud"_qs));
        QVERIFY(OnthoudMap(instellingen, u"Rapport"_qs, map.filePath(u"nieuw/x.txt"_qs)));
        QCOMPARE(OnthoudenMap(instellingen, u"Rapport"_qs, u"/standaard"_qs), map.filePath(u"nieuw"_qs));
        QCOMPARE(InhoudVanBestand(instellingen), eerder);
    }

    // A file of the program's own that is too large to be one is neither read
    // nor written: the defaults come back and its bytes stay as they are.
    void onbruikbaarBestand()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"keuze/"_qs, {}}}));
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        const QByteArray groot =
            "[Mappen]\nRapport=" + map.filePath(u"keuze"_qs).toUtf8() + "\n" + QByteArray(MaxInstellingenbytes, '#');
        HULP(Maak(map.path(), {{u"onthouden.ini"_qs, groot}}));

        QCOMPARE(OnthoudenMap(instellingen, u"Rapport"_qs, u"/standaard"_qs), u"/standaard"_qs);
        QCOMPARE(OnthoudenVinkje(instellingen, u"AlleSpelers"_qs, true), true);
        QVERIFY(!OnthoudMap(instellingen, u"Rapport"_qs, map.filePath(u"keuze/x.txt"_qs)));
        QVERIFY(!OnthoudVinkje(instellingen, u"AlleSpelers"_qs, false));
        QCOMPARE(InhoudVanBestand(map.filePath(u"onthouden.ini"_qs)), groot);
    }

    // A folder too long for a settings value is not remembered; the file, the
    // director's own addresses in it, still reads.
    void teLangeMap_data()
    {
        QTest::addColumn<int>("lengte"); // of the folder's path
        QTest::newRow("2,000 characters, the longest value") << 2000;
        QTest::newRow("2,227 characters") << 2227;
    }
    void teLangeMap()
    {
        QFETCH(int, lengte);
        QTemporaryDir map;
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        const QByteArray adres = "[Ratinglijst]\nRapid=/eigen/RAPID.zip\n";
        HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, adres}}));
        QString lang = map.path() + u'/';
        lang += QString(lengte - lang.size(), u'm');
        QCOMPARE(lang.size(), lengte);

        const Resultaat<void> onthouden = OnthoudMap(instellingen, u"Websitebestanden"_qs, lang + u"/paginas.zip"_qs);
        QCOMPARE(onthouden.gelukt(), lengte <= MaxInstellingwaarde);
        const Gelezeninstellingen gelezen = LeesInstellingenbestand(instellingen);
        QVERIFY2(!gelezen.bestandGenegeerd, qPrintable(gelezen.genegeerd.join(u' ')));
        QCOMPARE(gelezen.instellingen.adres(u'R'), u"https://www.knsb.nl/eigen/RAPID.zip"_qs);
        QCOMPARE(InhoudVanBestand(instellingen), adres);
        QCOMPARE(InhoudVanBestand(Geheugenbestand(instellingen)).contains(QByteArray(lengte - 200, 'm')),
                 lengte <= MaxInstellingwaarde);
    }
};

QTEST_GUILESS_MAIN(TstMapgeheugen)
#include "tst_mapgeheugen.moc"
