// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list the director already has: a ZIP goes through the download's checks,
// a CSV must look like a rating list; a failure keeps the previous list.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Lijstimport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Lijst = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n"
                         "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n"
                         "8123456;Bos, Els;;NED;987;14;2009;V\r\n";

const Mapinhoud Oud{{u"LIJSTEN/KLASSIEK.csv"_qs, "oude lijst"}, {u"LIJSTEN/KLASSIEK.zip"_qs, "oud archief"}};

} // namespace

class TstLijstimport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inlezen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QString>("reden"); // empty: taken as the list
        QTest::newRow("ZIP with the list") << u"lijst.zip"_qs << Zipbytes({{u"KLASSIEK.csv"_qs, Lijst}}) << QString();
        QTest::newRow("ZIP whose list is named in other letter case")
            << u"download.zip"_qs << Zipbytes({{u"Klassiek.csv"_qs, Lijst}, {u"leesmij.txt"_qs, "x"}}) << QString();
        QTest::newRow("ZIP without the list")
            << u"rapid.zip"_qs << Zipbytes({{u"RAPID.csv"_qs, Lijst}}) << u"het ZIP-bestand bevat geen KLASSIEK.csv"_qs;
        QTest::newRow("ZIP named .csv") << u"lijst.csv"_qs << Zipbytes({{u"KLASSIEK.csv"_qs, Lijst}}) << QString();
        QTest::newRow("CSV") << u"KNSB-lijst december.csv"_qs << Lijst << QString();
        QTest::newRow("HTML page renamed .csv")
            << u"lijst.csv"_qs << QByteArray("<html>\r\n<body>Pagina niet gevonden</body>\r\n</html>\r\n")
            << u"het bestand lijkt geen ratinglijst: van de 3 regels hebben er 0 minstens zeven velden met een "
               "relatienummer vooraan"_qs;
        QTest::newRow("binary file") << u"lijst.csv"_qs << QByteArray("7012345;a;b;c;d;e;f\0g\r\n", 22)
                                     << u"het bestand is geen tekstbestand"_qs;
        QTest::newRow("empty file") << u"lijst.csv"_qs << QByteArray()
                                    << u"het bestand lijkt geen ratinglijst: van de 0 regels hebben er 0 minstens "
                                       "zeven velden met een relatienummer vooraan"_qs;
    }
    void inlezen()
    {
        QFETCH(QString, naam);
        QFETCH(QByteArray, bestand);
        QFETCH(QString, reden);
        QTemporaryDir programma;
        QTemporaryDir downloads;
        HULP(Maak(programma.path(), Oud));
        HULP(Maak(downloads.path(), {{naam, bestand}}));
        const QString pad = downloads.filePath(naam);
        const QDateTime gemaakt(QDate(2026, 12, 1), QTime(8, 0));
        QFile bron(pad);
        QVERIFY(bron.open(QIODevice::ReadWrite) && bron.setFileTime(gemaakt, QFileDevice::FileModificationTime));
        bron.close();

        const Resultaat<QString> lijst = NeemLijstOver(u'K', pad, programma.filePath(u"LIJSTEN"_qs));
        QCOMPARE(lijst.reden(), reden);
        QCOMPARE(InhoudVanBestand(pad), bestand); // copied, never moved
        Mapinhoud verwacht = Oud;
        if (reden.isEmpty()) {
            QCOMPARE(*lijst, u"KLASSIEK.csv"_qs);
            verwacht.insert(u"LIJSTEN/KLASSIEK.csv"_qs, Lijst);
            if (bestand.startsWith("PK"))
                verwacht.insert(u"LIJSTEN/KLASSIEK.zip"_qs, bestand);
            else
                QCOMPARE(QFileInfo(programma.filePath(u"LIJSTEN/KLASSIEK.csv"_qs)).lastModified(), gemaakt);
        }
        verwacht.insert(u"LIJSTEN/"_qs, {});
        QCOMPARE(InhoudVan(programma.path()), verwacht);
    }
};

QTEST_GUILESS_MAIN(TstLijstimport)
#include "tst_lijstimport.moc"
