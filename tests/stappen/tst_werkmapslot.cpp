// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One program at a time in a folder; a crashed one does not lock it for ever.

#include "Hulp.h"
#include "Schijfgrenzen.h"
#include "ui/stappen/Werkmapslot.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString AlGeopend = u"DORVAK-RATINGRAPPORTAGE is al geopend in deze map"_qs;

// werkmapslothouder on map, once it has said whether it took it.
void StartHouder(QProcess &houder, const QString &map)
{
    houder.start(QStringLiteral(RR_SLOTHOUDER), {map});
    if (!houder.waitForStarted() || !houder.waitForReadyRead())
        Faal(u"werkmapslothouder did not answer: "_qs + houder.errorString());
}

} // namespace

class TstWerkmapslot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Refused while this process or another one holds the folder; free again once it lets go.
    void eenTegelijk()
    {
        QTemporaryDir map;
        auto eerste = NeemWerkmapIn(map.path());
        QVERIFY(eerste && *eerste);
        QVERIFY(QFileInfo(Werkmapslotpad(map.path())).isHidden());

        QCOMPARE(NeemWerkmapIn(map.path()).reden(), AlGeopend);
        QProcess ander;
        HULP(StartHouder(ander, map.path()));
        QVERIFY(ander.waitForFinished());
        QCOMPARE(ander.readAllStandardOutput(), "bezet: " + AlGeopend.toUtf8() + '\n');
        QCOMPARE(ander.exitCode(), 1);

        eerste->reset();
        QProcess daarna;
        HULP(StartHouder(daarna, map.path()));
        QCOMPARE(daarna.readAllStandardOutput(), QByteArray("genomen\n"));
        QCOMPARE(NeemWerkmapIn(map.path()).reden(), AlGeopend);
        daarna.closeWriteChannel();
        QVERIFY(daarna.waitForFinished());
        QCOMPARE(daarna.exitCode(), 0);
        const auto weerVrij = NeemWerkmapIn(map.path());
        QVERIFY(weerVrij && *weerVrij);
    }

    // A program killed while it held the folder leaves its lock file behind;
    // the next start takes the folder all the same.
    void verlatenSlot()
    {
        QTemporaryDir map;
        QProcess houder;
        HULP(StartHouder(houder, map.path()));
        QCOMPARE(houder.readAllStandardOutput(), QByteArray("genomen\n"));
        houder.kill();
        QVERIFY(houder.waitForFinished());
        QVERIFY(QFileInfo::exists(Werkmapslotpad(map.path())));

        const auto slot = NeemWerkmapIn(map.path());
        QVERIFY2(slot, qPrintable(slot.reden()));
        QVERIFY(*slot);
    }

    // Where no lock can be made the program still runs, without one.
    void geenSlotMogelijk_data()
    {
        QTest::addColumn<bool>("alleenLezen"); // else the folder is missing
        QTest::newRow("a read-only disk") << true;
        QTest::newRow("a folder that is not there") << false;
    }
    void geenSlotMogelijk()
    {
        QFETCH(bool, alleenLezen);
        QTemporaryDir werk;
        const QString map = werk.filePath(u"map"_qs);
        std::optional<Kleineschijf> schijf;
        if (alleenLezen) {
            QVERIFY(QDir().mkdir(map));
            schijf.emplace(64 * 1024, map, true);
            if (!schijf->aanwezig())
                QSKIP(qPrintable(u"no read-only disk: "_qs + schijf->reden()));
        }

        const auto slot = NeemWerkmapIn(map);
        QVERIFY2(slot, qPrintable(slot.reden()));
        QVERIFY(!*slot);
    }
};

QTEST_GUILESS_MAIN(TstWerkmapslot)
#include "tst_werkmapslot.moc"
