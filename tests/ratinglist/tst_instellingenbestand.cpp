// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Instellingenbestand.h"

#include <QTemporaryDir>
#include <QTest>

class TstInstellingenbestand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lezen_data()
    {
        QTest::addColumn<QByteArray>("bestand"); // empty: no file
        QTest::addColumn<QString>("klassiek"); // the classical archive's address read
        QTest::addColumn<QString>("rapid");
        QTest::addColumn<QStringList>("genegeerd");
        const QString standaardK = u"https://www.knsb.nl/wp-content/uploads/2024/12/KLASSIEK.zip"_qs;
        const QString standaardR = u"https://www.knsb.nl/wp-content/uploads/2024/10/RAPID.zip"_qs;
        QTest::newRow("no settings file") << QByteArray() << standaardK << standaardR << QStringList();
        QTest::newRow("a new month's paths")
            << QByteArray("[Ratinglijst]\nKlassiek=/wp-content/uploads/2026/12/KLASSIEK.zip\n")
            << u"https://www.knsb.nl/wp-content/uploads/2026/12/KLASSIEK.zip"_qs << standaardR << QStringList();
        QTest::newRow("another server, with a trailing slash")
            << QByteArray("[Ratinglijst]\nBasisadres=https://lijsten.example.org/\n")
            << u"https://lijsten.example.org/wp-content/uploads/2024/12/KLASSIEK.zip"_qs
            << u"https://lijsten.example.org/wp-content/uploads/2024/10/RAPID.zip"_qs << QStringList();
        QTest::newRow("a whole address for one kind")
            << QByteArray("[Ratinglijst]\nRapid=https://elders.example.org/rapid.zip\n") << standaardK
            << u"https://elders.example.org/rapid.zip"_qs << QStringList();
        QTest::newRow("plain http ignored")
            << QByteArray("[Ratinglijst]\nBasisadres=http://www.knsb.nl\nRapid=http://elders.example.org/rapid.zip\n")
            << standaardK << standaardR
            << QStringList{u"De instelling Ratinglijst/Basisadres (\"http://www.knsb.nl\") is genegeerd: dat is geen "
                           "adres dat met https:// begint."_qs,
                           u"De instelling Ratinglijst/Rapid (\"http://elders.example.org/rapid.zip\") is genegeerd: "
                           "dat is geen pad dat met / begint en geen adres dat met https:// begint."_qs};
        QTest::newRow("a path without its slash ignored")
            << QByteArray("[Ratinglijst]\nKlassiek=KLASSIEK.zip\n") << standaardK << standaardR
            << QStringList{u"De instelling Ratinglijst/Klassiek (\"KLASSIEK.zip\") is genegeerd: dat is geen pad dat "
                           "met / begint en geen adres dat met https:// begint."_qs};
    }
    void lezen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QString, klassiek);
        QFETCH(QString, rapid);
        QFETCH(QStringList, genegeerd);
        QTemporaryDir map;
        if (!bestand.isEmpty())
            HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, bestand}}));
        const Gelezeninstellingen gelezen = LeesInstellingenbestand(map.filePath(u"ratingrapportage.ini"_qs));
        QCOMPARE(gelezen.instellingen.Adres(u'K'), klassiek);
        QCOMPARE(gelezen.instellingen.Adres(u'R'), rapid);
        QCOMPARE(gelezen.instellingen.Adres(u'F'), QString());
        QCOMPARE(gelezen.genegeerd, genegeerd);
    }
};

QTEST_GUILESS_MAIN(TstInstellingenbestand)
#include "tst_instellingenbestand.moc"
