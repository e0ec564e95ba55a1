// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing whole or not at all, where writing fails for real: a file size limit
// the kernel enforces (any user), and a small RAM disk that fills up (root).

#include "Hulp.h"
#include "Schijfgrenzen.h"
#include "Testbestanden.h"
#include "text/Atomischbestand.h"
#include "text/Tijdelijkregister.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QByteArray Oud = "het vorige rapport\r\n";

// A file that takes at most ruimte bytes in all, then refuses, as a full disk does.
class Kortbestand : public QFile
{
public:
    Kortbestand(const QString &pad, qint64 ruimte)
        : QFile(pad)
        , m_ruimte(ruimte)
    { }

protected:
    qint64 writeData(const char *data, qint64 lengte) override
    {
        const qint64 stuk = std::min(lengte, m_ruimte);
        if (stuk <= 0)
            return -1;
        m_ruimte -= stuk;
        return QFile::writeData(data, stuk);
    }

private:
    qint64 m_ruimte;
};

// The folder holds only the old file: no temporary file is left behind.
void ControleerOudBewaard(const QString &map, const QString &naam)
{
    QCOMPARE(InhoudVan(map), (Mapinhoud{{naam, Oud}}));
}

} // namespace

class TstAtomischbestand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's buffered QSaveFile keeps up to 16 kB to itself and loses a write
    // error that only shows when the buffer is flushed at commit: sizes below
    // and above that buffer, and one that fits.
    void bestandsgrens_data()
    {
        QTest::addColumn<int>("grootte");
        QTest::addColumn<bool>("gelukt");
        QTest::newRow("fits") << 900 << true;
        QTest::newRow("past the limit, within the write buffer") << 5000 << false;
        QTest::newRow("past the limit, beyond the write buffer") << 100000 << false;
    }
    void bestandsgrens()
    {
        ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens);
        QFETCH(int, grootte);
        QFETCH(bool, gelukt);
        QTemporaryDir map;
        const QString pad = map.filePath(u"Rapport.txt"_qs);
        HULP(Maak(map.path(), {{u"Rapport.txt"_qs, Oud}}));

        Resultaat<void> geschreven = Mislukt({});
        {
            const Bestandsgrens grens(1000);
            geschreven = SchrijfAtomisch(pad, QByteArray(grootte, 'x'));
        }
        QCOMPARE(geschreven.gelukt(), gelukt);
        if (gelukt) {
            QCOMPARE(InhoudVanBestand(pad), QByteArray(grootte, 'x'));
            return;
        }
        QVERIFY2(geschreven.reden().startsWith(u"het schrijven is mislukt (File too large)"),
                 qPrintable(geschreven.reden()));
        ControleerOudBewaard(map.path(), u"Rapport.txt"_qs);
    }

    void volleSchijf_data()
    {
        QTest::addColumn<int>("grootte");
        QTest::newRow("within the write buffer") << 5000;
        QTest::newRow("beyond the write buffer") << 100000;
    }
    void volleSchijf()
    {
        QFETCH(int, grootte);
        Kleineschijf schijf(64 * 1024);
        if (!schijf.aanwezig())
            QSKIP(qPrintable(u"no small disk to fill: "_qs + schijf.reden()));
        const QString pad = schijf.pad() + u"/Rapport.txt"_qs;
        HULP(Maak(schijf.pad(), {{u"Rapport.txt"_qs, Oud}}));
        HULP(schijf.vulTot(2048));

        const Resultaat<void> geschreven = SchrijfAtomisch(pad, QByteArray(grootte, 'x'));
        QVERIFY(!geschreven);
        QCOMPARE(geschreven.reden(), u"de schijf is vol (No space left on device)"_qs);
        QCOMPARE(InhoudVanBestand(pad), Oud);
        QFile::remove(schijf.pad() + u"/vulling"_qs);
        ControleerOudBewaard(schijf.pad(), u"Rapport.txt"_qs);
    }

    // A report open in another program that forbids replacing it (Windows):
    // the save fails, says so, and the old report stays whole.
    void vastgehouden()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(u"Rapport.txt"_qs);
        HULP(Maak(map.path(), {{u"Rapport.txt"_qs, Oud}}));
        Resultaat<void> geschreven;
        {
            const Vastgehouden open(pad);
            if (!open.aanwezig())
                QSKIP(qPrintable(u"no file held open: "_qs + open.reden()));
            geschreven = SchrijfAtomisch(pad, "nieuw");
        }
        QVERIFY(!geschreven);
        QVERIFY2(geschreven.reden().startsWith(u"het nieuwe bestand kan het oude niet vervangen"),
                 qPrintable(geschreven.reden()));
        ControleerOudBewaard(map.path(), u"Rapport.txt"_qs);
    }

    void mapOntbreekt()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(u"DATA/Rapport.txt"_qs);
        const Resultaat<void> geschreven = SchrijfAtomisch(pad, "x");
        QVERIFY(!geschreven);
        QVERIFY2(
            geschreven.reden().startsWith(
                QStringLiteral("de map \"%1\" bestaat niet").arg(QDir::toNativeSeparators(map.filePath(u"DATA"_qs)))),
            qPrintable(geschreven.reden()));
        QCOMPARE(InhoudVan(map.path()), Mapinhoud{});
    }

    // A device that takes part of a write is asked again for the rest, until it
    // takes everything or refuses.
    void korteSchrijfacties_data()
    {
        QTest::addColumn<qint64>("ruimte");
        QTest::addColumn<bool>("gelukt");
        QTest::newRow("room for all") << qint64(10) << true;
        QTest::newRow("room for part") << qint64(4) << false;
        QTest::newRow("no room") << qint64(0) << false;
    }
    void korteSchrijfacties()
    {
        QFETCH(qint64, ruimte);
        QFETCH(bool, gelukt);
        QTemporaryDir map;
        Kortbestand bestand(map.filePath(u"x.txt"_qs), ruimte);
        QVERIFY(bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const Resultaat<void> geschreven = SchrijfAlles(bestand, "0123456789");
        QCOMPARE(geschreven.reden(), gelukt ? QString() : u"het schrijven is mislukt"_qs);
        bestand.close();
        QCOMPARE(InhoudVanBestand(bestand.fileName()), QByteArray("0123456789").left(ruimte));
    }

    // A temporary file that has a name while it is written is put on record,
    // so that the start after a kill can remove it by that name; one without a
    // name (Linux's O_TMPFILE) needs none.
    void tijdelijkBestandOpgetekend()
    {
        QTemporaryDir map;
        const QString optekening = map.filePath(u"optekening.txt"_qs);
        HULP(Maak(map.path(), {{u"x.txt"_qs, "oud"}}));
        ZetTijdelijkregister(optekening);
        AtomischBestand bestand(map.filePath(u"x.txt"_qs));
        QVERIFY(bestand.open());
        QStringList tijdelijk = QDir(map.path()).entryList(QDir::Files | QDir::Hidden);
        tijdelijk.removeAll(u"x.txt"_qs);
        tijdelijk.removeAll(u"optekening.txt"_qs);
        QByteArray verwacht;
        for (const QString &naam : tijdelijk)
            verwacht += map.filePath(naam).toUtf8() + '\n';
        ZetTijdelijkregister({});
        QCOMPARE(InhoudVanBestand(optekening), verwacht);
    }

    // The path of an open file as it stands in its folder; none for a file without a name.
    void padVanBestand()
    {
        QTemporaryDir map;
        QFile genoemd(map.filePath(u"Rapport.txt.AbCdEf"_qs));
        QVERIFY(genoemd.open(QIODevice::WriteOnly));
        QCOMPARE(PadVanBestand(genoemd.handle()), QFileInfo(genoemd.fileName()).canonicalFilePath());
#if defined(O_TMPFILE)
        const int naamloos = ::open(QFile::encodeName(map.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
        if (naamloos < 0)
            QSKIP("this file system has no unnamed files");
        const QString pad = PadVanBestand(naamloos);
        ::close(naamloos);
        QCOMPARE(pad, QString());
#endif
    }
};

QTEST_GUILESS_MAIN(TstAtomischbestand)
#include "tst_atomischbestand.moc"
