// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "report/Rapportbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstRapportbestand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytes_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF after every line") << u"012 Toernooi\n132\n"_qs << QByteArray("012 Toernooi\r\n132\r\n");
        QTest::newRow("last line end removed by the user") << u"012 A\n022 B"_qs << QByteArray("012 A\r\n022 B");
        QTest::newRow("CR LF in the text stays single") << u"a\r\nb\n"_qs << QByteArray("a\r\nb\r\n");
        QTest::newRow("Windows-1252 and outside it")
            << u"012 Caf\u00e9 \u20ac \u2713\n"_qs << QByteArray("012 Caf\xE9 \x80 ?\r\n");
        QTest::newRow("Shift+Enter's line separator")
            << u"012 A\u2028B\n022 C\u2029"_qs << QByteArray("012 A\r\nB\r\n022 C\r\n");
        QTest::newRow("emptied box") << QString() << QByteArray();
    }
    void bytes()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Rapportbytes(tekst), bytes);

        QTemporaryDir map;
        const QString pad = map.filePath(u"Rapport.txt"_qs);
        HULP(Maak(map.path(), {{u"Rapport.txt"_qs, "een eerder rapport, langer dan het nieuwe\r\n"}}));
        const Resultaat<void> opgeslagen = BewaarRapport(pad, tekst);
        QVERIFY2(opgeslagen, qPrintable(opgeslagen ? QString() : opgeslagen.reden()));
        QCOMPARE(InhoudVanBestand(pad), bytes);
    }

    void mapOntbreekt()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(u"DATA/Rapport.txt"_qs);
        const Resultaat<void> opgeslagen = BewaarRapport(pad, u"012 x\n"_qs);
        QVERIFY(!opgeslagen);
        // The system's own words follow in brackets, in the system's language.
        const QString reden = opgeslagen.reden();
        const QString zelf = QStringLiteral("het bestand \"%1\" kan niet worden opgeslagen: de map \"%2\" bestaat niet (")
                                 .arg(QDir::toNativeSeparators(pad), QDir::toNativeSeparators(map.filePath(u"DATA"_qs)));
        QVERIFY2(reden.startsWith(zelf) && reden.endsWith(u')') && reden.size() > zelf.size() + 1, qPrintable(reden));
        QVERIFY(!QFile::exists(pad));
    }
};

QTEST_GUILESS_MAIN(TstRapportbestand)
#include "tst_rapportbestand.moc"
