// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders the file dialogs remember go into the director's settings file,
// which must stay one the next start reads.

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Instellingenbestand.h"
#include "ui/stappen/Mapgeheugen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TstMapgeheugen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(InhoudVanBestand(instellingen).contains(QByteArray(lengte - 200, 'm')), lengte <= MaxInstellingwaarde);
    }
};

QTEST_GUILESS_MAIN(TstMapgeheugen)
#include "tst_mapgeheugen.moc"
