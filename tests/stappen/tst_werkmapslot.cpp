// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One program at a time in a folder; a crashed one does not lock it for ever.

#include "Hulp.h"
#include "Schijfgrenzen.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "stappen/Websitestappen.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsslot.h"
#include "werkmap/Werkmapslot.h"

#include <QDir>
#include <QFile>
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

// Two program folders, a and b, side by side.
struct Tweemappen
{
    QTemporaryDir werk;
    QString a = werk.filePath(u"a"_qs);
    QString b = werk.filePath(u"b"_qs);
    Tweemappen()
    {
        QDir().mkdir(a);
        QDir().mkdir(b);
    }
};

// Whether a start in map is refused for a folder it shares with a running program.
bool GedeeldeMapBezet(const QString &map)
{
    return NeemWerkmapIn(map).reden().startsWith(u"DORVAK-RATINGRAPPORTAGE is al geopend in een andere map"_qs);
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
        QVERIFY(eerste && *eerste && (*eerste)->houdtProgrammamap());
        QVERIFY(QFileInfo(Werkmapslotpad(map.path())).isHidden());

        QCOMPARE(NeemWerkmapIn(map.path()).reden(), AlGeopend);
        QProcess ander;
        HULP(StartHouder(ander, map.path()));
        // Refused, it ends at once: on a busy machine (Wine) it may have ended while
        // its answer was awaited, and waitForFinished() then says false.
        QVERIFY(ander.state() == QProcess::NotRunning || ander.waitForFinished());
        QCOMPARE(ander.readAllStandardOutput(), "bezet: " + AlGeopend.toUtf8() + '\n');
        QCOMPARE(ander.exitCode(), 1);

        eerste->reset();
        QProcess daarna;
        HULP(StartHouder(daarna, map.path()));
        QCOMPARE(daarna.readAllStandardOutput(), QByteArray("genomen\n"));
        QCOMPARE(HouderVanWerkmap(map.path()), daarna.processId()); // whose window a second start brings forward
        QCOMPARE(NeemWerkmapIn(map.path()).reden(), AlGeopend);
        daarna.closeWriteChannel();
        QVERIFY(daarna.waitForFinished());
        QCOMPARE(daarna.exitCode(), 0);
        const auto weerVrij = NeemWerkmapIn(map.path());
        QVERIFY(weerVrij && (*weerVrij)->houdtProgrammamap());
    }

    // The start: while another holds the folder, the box says so and what an
    // earlier program left stays, for it may be the other's work; once the
    // folder is free, the start takes it and clears that away.
    void openWerkmap()
    {
        QTemporaryDir map;
        const QString werkmap = u"LIJSTEN/download-AbCdEf"_qs;
        const Mapinhoud achtergelaten{{u"DATA/"_qs, {}},
                                      {werkmap + u"/KLASSIEK.zip"_qs, "half"},
                                      {werkmap + u"/.ratingrapportage-werkmap"_qs, "merk"}};
        HULP(Maak(map.path(), achtergelaten));
        auto ander = NeemWerkmapIn(map.path());
        QVERIFY(ander && *ander);

        const Stapuitkomst<std::unique_ptr<Werkmapslot>> bezet = OpenWerkmap(map.path());
        QVERIFY(!bezet.waarde);
        QCOMPARE(bezet.meldingen, (Meldingen{{AlGeopend + u'.', {}, true}}));
        QVERIFY(QFileInfo::exists(map.filePath(werkmap)));

        ander->reset();
        const Stapuitkomst<std::unique_ptr<Werkmapslot>> vrij = OpenWerkmap(map.path());
        QVERIFY(vrij.waarde && *vrij.waarde && (*vrij.waarde)->houdtProgrammamap());
        QCOMPARE(vrij.meldingen.size(), 1);
        QVERIFY2(
            vrij.meldingen.front().tekst.startsWith(u"Een onderbroken download van een ratinglijst liet de werkmap"_qs),
            qPrintable(vrij.meldingen.front().tekst));
        QVERIFY(!QFileInfo::exists(map.filePath(werkmap)));
    }

    // The first start in a new folder makes DATA and LIJSTEN and locks them
    // at once: a program in another folder whose DATA or LIJSTEN links to
    // them is refused for as long as the first one runs.
    void eersteStartBewaaktWerkmappen_data() { gedeeldeWerkmap_data(); }
    void eersteStartBewaaktWerkmappen()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, werkmap);
        const Tweemappen mappen;
        const QString &a = mappen.a;
        const QString &b = mappen.b;
        const Stapuitkomst<std::unique_ptr<Werkmapslot>> eerste = OpenWerkmap(a);
        QVERIFY(eerste.waarde && *eerste.waarde);
        QVERIFY(QFileInfo(a + u'/' + werkmap).isDir());
        QVERIFY(QFile::link(a + u'/' + werkmap, b + u'/' + werkmap));

        QVERIFY(GedeeldeMapBezet(b));
    }

    // A lock file deleted or replaced while the program runs keeps nobody
    // out; before each step the program locks the folder anew. A second
    // program that came first in the meantime stops the step, with why.
    void slotbestandWeg_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("deleted by hand") << u"verwijderd"_qs;
        QTest::newRow("replaced by another file") << u"vervangen"_qs;
        QTest::newRow("deleted, and another program came first") << u"ander"_qs;
    }
    void slotbestandWeg()
    {
        QFETCH(QString, hoe);
        QTemporaryDir map;
        const auto slot = NeemWerkmapIn(map.path());
        QVERIFY(slot && *slot);
        const QString slotbestand = Werkmapslotpad(map.path());
        QVERIFY(QFile::remove(slotbestand));
        if (hoe == u"vervangen")
            HULP(Maak(map.path(), {{QFileInfo(slotbestand).fileName(), "anders"}}));
        std::unique_ptr<Bestandsslot> ander;
        if (hoe == u"ander") {
            Resultaat<Bestandsslot::Poging> genomen = Bestandsslot::Neem(slotbestand);
            QVERIFY2(genomen, qPrintable(genomen.reden()));
            // Windows may keep a deleted file's name, locked, until its holder closes it.
            if (genomen->bezet())
                QSKIP("the system keeps the deleted lock file locked until it is closed: no second program can "
                      "take it");
            ander = std::move(genomen->slot);
        }

        const Meldingen meldingen = BewaakWerkmap(**slot);
        if (hoe == u"ander") {
            QCOMPARE(meldingen.size(), 1);
            QCOMPARE(meldingen.front().tekst, u"Deze stap is niet uitgevoerd"_qs);
            QVERIFY(meldingen.front().fout);
            QVERIFY2(meldingen.front().toelichting.startsWith(
                         u"DORVAK-RATINGRAPPORTAGE is intussen ook geopend in de map \""_qs
                         + QDir::toNativeSeparators(map.path())),
                     qPrintable(meldingen.front().toelichting));
            return;
        }
        QCOMPARE(meldingen, Meldingen());
        QCOMPARE(NeemWerkmapIn(map.path()).reden(), AlGeopend); // locked anew
    }

    // Step 3 leaves a member named like the lock file out, so the lock file
    // in DATA stays the one locked.
    void uitpakkenLaatSlotStaan()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        const Tweemappen mappen;
        const QString &a = mappen.a;
        const QString &b = mappen.b;
        const auto slot = NeemWerkmapIn(a);
        QVERIFY(slot && *slot);
        QVERIFY(QFile::link(a + u"/DATA"_qs, b + u"/DATA"_qs));
        HULP(Maak(a,
                  {{u"paginas.zip"_qs,
                    Zipbytes({{u".ratingrapportage.lock"_qs, "van buiten"}, {u"C1Index.htm"_qs, "index"}})}}));
        Programmatoestand t;
        t.ProgramDir = a;

        const Meldingen meldingen = PakWebsitebestandenUit(t, a + u"/paginas.zip"_qs);
        QCOMPARE(meldingen.value(0).tekst, u"De websitebestanden zijn uitgepakt, behalve .ratingrapportage.lock"_qs);
        QVERIFY(GedeeldeMapBezet(b));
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
        QVERIFY((*slot)->houdtProgrammamap());
    }

    // Whatever a crash or a hostile folder left at the lock's place, no start
    // is refused for it and none hangs: a lock file's content never counts,
    // and a lock path that is no regular file is not opened; the program then
    // runs and says why the folder is not guarded.
    void achtergelatenSlotpad_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("bewaakt");
        QTest::newRow("empty, as a kill while it was written leaves it") << u"leeg"_qs << true;
        QTest::newRow("unreadable content") << u"onzin"_qs << true;
        QTest::newRow("a folder") << u"map"_qs << false;
        QTest::newRow("a dangling link") << u"koppeling"_qs << false;
        QTest::newRow("a FIFO") << u"fifo"_qs << false;
    }
    void achtergelatenSlotpad()
    {
        QFETCH(QString, soort);
        QFETCH(bool, bewaakt);
        QTemporaryDir map;
        const QString pad = Werkmapslotpad(map.path());
        if (soort == u"leeg" || soort == u"onzin") {
            QFile bestand(pad);
            QVERIFY(bestand.open(QIODevice::WriteOnly));
            if (soort == u"onzin")
                QVERIFY(bestand.write("\xff\xfe\x00garbage\n\n\n") > 0);
        } else if (soort == u"map") {
            QVERIFY(QDir().mkdir(pad));
        } else {
            ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
            if (soort == u"koppeling")
                QVERIFY(QFile::link(map.filePath(u"nergens"_qs), pad));
            else
                QVERIFY(MaakFifo(pad));
        }

        const auto slot = NeemWerkmapIn(map.path());
        QVERIFY2(slot, qPrintable(slot.reden()));
        QCOMPARE((*slot)->houdtProgrammamap(), bewaakt);
        if (bewaakt) {
            QVERIFY((*slot)->onbewaakt().isEmpty());
            QCOMPARE(NeemWerkmapIn(map.path()).reden(), AlGeopend); // and it does lock
        } else {
            QCOMPARE((*slot)->onbewaakt(),
                     QStringList{QStringLiteral("De map \"%1\" is niet beveiligd tegen een tweede "
                                                "DORVAK-RATINGRAPPORTAGE: \"%2\" is geen gewoon bestand.")
                                     .arg(QDir::toNativeSeparators(map.path()), QDir::toNativeSeparators(pad))});
            QVERIFY(!QFileInfo::exists(map.filePath(u"nergens"_qs))); // a link is not followed to make its target
        }
    }

    // Two program folders that share one DATA (or LIJSTEN) through a link
    // shut each other out, as two programs in one folder do.
    void gedeeldeWerkmap_data()
    {
        QTest::addColumn<QString>("werkmap");
        QTest::newRow("DATA") << u"DATA"_qs;
        QTest::newRow("LIJSTEN") << u"LIJSTEN"_qs;
    }
    void gedeeldeWerkmap()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, werkmap);
        QTemporaryDir werk;
        const QString a = werk.filePath(u"a"_qs);
        const QString b = werk.filePath(u"b"_qs);
        QVERIFY(QDir().mkpath(a + u'/' + werkmap));
        QVERIFY(QDir().mkpath(b));
        QVERIFY(QFile::link(a + u'/' + werkmap, b + u'/' + werkmap));

        QProcess houder;
        HULP(StartHouder(houder, a));
        QCOMPARE(houder.readAllStandardOutput(), QByteArray("genomen\n"));
        const QString echt = QFileInfo(a + u'/' + werkmap).canonicalFilePath();
        QCOMPARE(NeemWerkmapIn(b).reden(),
                 QStringLiteral("DORVAK-RATINGRAPPORTAGE is al geopend in een andere map die de map \"%1\" ook "
                                "gebruikt")
                     .arg(QDir::toNativeSeparators(echt)));
        houder.kill(); // the system drops its locks with it
        QVERIFY(houder.waitForFinished());
        const auto slot = NeemWerkmapIn(b);
        QVERIFY2(slot, qPrintable(slot.reden()));
        QVERIFY((*slot)->onbewaakt().isEmpty());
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
        QVERIFY(!(*slot)->houdtProgrammamap());
        QCOMPARE((*slot)->onbewaakt().size(), 1); // and the start says so
        QVERIFY((*slot)->onbewaakt().front().startsWith(u"De map "_qs));
    }
};

QTEST_GUILESS_MAIN(TstWerkmapslot)
#include "tst_werkmapslot.moc"
