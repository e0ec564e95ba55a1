// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pages and lists are opened only as regular files within their bounds: a FIFO
// would block the window for good, a device never ends.

#include "Hulp.h"
#include "Testbestanden.h"
#include "text/Invoerbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstInvoerbestand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("reden"); // empty: opened; %1 stands for the path
        QTest::newRow("regular file") << u"pagina.htm"_qs << QString();
        QTest::newRow("link to a regular file") << u"koppeling.htm"_qs << QString();
        QTest::newRow("missing") << u"weg.htm"_qs << u"%1 bestaat niet"_qs;
        QTest::newRow("FIFO") << u"fifo.htm"_qs << u"%1 is geen gewoon bestand"_qs;
        QTest::newRow("link to /dev/zero") << u"nul.htm"_qs << u"%1 is geen gewoon bestand"_qs;
        QTest::newRow("folder") << u"map.htm"_qs << u"%1 is geen gewoon bestand"_qs;
        QTest::newRow("larger than the bound") << u"groot.htm"_qs << u"%1 is groter dan 1 MB"_qs;
    }
    void openen()
    {
        QFETCH(QString, naam);
        QFETCH(QString, reden);
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"pagina.htm"_qs, "<html>"}, {u"map.htm/"_qs, {}}}));
        if (naam == u"koppeling.htm" || naam == u"nul.htm" || naam == u"fifo.htm") {
            ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
            QVERIFY(QFile::link(map.filePath(u"pagina.htm"_qs), map.filePath(u"koppeling.htm"_qs)));
            QVERIFY(QFile::link(u"/dev/zero"_qs, map.filePath(u"nul.htm"_qs)));
            QVERIFY(MaakFifo(map.filePath(u"fifo.htm"_qs)));
        }
        QFile groot(map.filePath(u"groot.htm"_qs));
        QVERIFY(groot.open(QIODevice::WriteOnly) && groot.resize(1024 * 1024 + 1)); // sparse: takes no room

        const QString pad = map.filePath(naam);
        const auto bestand = OpenInvoerbestand(pad, 1024 * 1024);
        if (reden.isEmpty()) {
            QVERIFY2(bestand, qPrintable(bestand.reden()));
            QCOMPARE((*bestand)->readAll(), QByteArray("<html>"));
        } else {
            QVERIFY(!bestand);
            QCOMPARE(bestand.reden(), reden.arg(u'"' + QDir::toNativeSeparators(pad) + u'"'));
        }
    }

    // Read whole, but never past the bound, whatever the file's size said: a
    // file of /proc says it holds nothing.
    void lezen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("reden"); // empty: read whole; %1 stands for the path
        QTest::newRow("at the bound") << u"vol.csv"_qs << QString();
        QTest::newRow("a file of /proc past the bound")
            << u"proc.csv"_qs << u"%1 kan niet worden gelezen: het bestand is groter dan 2 kB"_qs;
    }
    void lezen()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, naam);
        QFETCH(QString, reden);
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"vol.csv"_qs, QByteArray(2048, 'x')}}));
        QVERIFY(QFile::link(u"/proc/self/smaps"_qs, map.filePath(u"proc.csv"_qs)));

        const QString pad = map.filePath(naam);
        const auto bestand = OpenInvoerbestand(pad, 2048);
        QVERIFY2(bestand, qPrintable(bestand.reden()));
        const Resultaat<QByteArray> bytes = LeesBegrensd(**bestand, 2048);
        QCOMPARE(bytes.reden(), reden.arg(u'"' + QDir::toNativeSeparators(pad) + u'"'));
        if (bytes)
            QCOMPARE(*bytes, QByteArray(2048, 'x'));
    }
};

QTEST_GUILESS_MAIN(TstInvoerbestand)
#include "tst_invoerbestand.moc"
