// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Instellingenbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStringEncoder>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Spelled out here and not taken from the code under test, so a change to the built-in addresses
// shows up as a failure. The two differ in month as well as in name.
const QString StandaardK = u"https://www.knsb.nl/wp-content/uploads/2024/12/KLASSIEK.zip"_qs;
const QString StandaardR = u"https://www.knsb.nl/wp-content/uploads/2024/10/RAPID.zip"_qs;

// Whether anything opened the FIFO at pad for reading while doe ran. A
// writer's non-blocking open succeeds only while a reader has it open, and
// closing it at once hands that reader the end of the file: a reader that
// should not have opened it is caught, not left waiting for ever.
bool WerdGeopend(const QString &pad, const std::function<void()> &doe)
{
#if defined(Q_OS_WIN)
    // Windows has no FIFOs in its folders: the tests that make one skip there.
    Q_UNUSED(pad);
    doe();
    return false;
#else
    // Both flags are shared by the two threads: the caller sets klaar to end the loop, the writer
    // sets geopend.
    std::atomic<bool> klaar = false;
    std::atomic<bool> geopend = false;
    std::thread schrijver([&] {
        // A reader that opens the FIFO in the ordinary, blocking way waits for a writer, so doe
        // cannot return before this loop has made its open and recorded it.
        while (!klaar) {
            // Without a reader this open fails at once instead of blocking. An ordinary writable
            // file opens whether it is read or not, so the outcome means something for a FIFO
            // only. Without O_TRUNC such a file keeps its contents.
            if (const int fd = ::open(QFile::encodeName(pad).constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                geopend = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    doe();
    // klaar has to be set before join, or the writer would loop on and join would not return.
    // geopend is read after the join, when it can no longer change.
    klaar = true;
    schrijver.join();
    return geopend;
#endif
}

} // namespace

// The reading tests put ratingrapportage.ini in a fresh temporary folder, read it through
// LeesInstellingenbestand and check two things: the address for each kind's letter and the exact
// sentences about what was ignored. A bad address costs only its own setting; an unusable file
// costs all of them.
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
        const QString &standaardK = StandaardK;
        const QString &standaardR = StandaardR;
        QTest::newRow("no settings file") << QByteArray() << standaardK << standaardR << QStringList();
        QTest::newRow("a new month's paths")
            << QByteArray("[Ratinglijst]\nKlassiek=/wp-content/uploads/2026/12/KLASSIEK.zip\n")
            << u"https://www.knsb.nl/wp-content/uploads/2026/12/KLASSIEK.zip"_qs << standaardR << QStringList();
        // Basisadres replaces the server and leaves the built-in paths. Its trailing slash has to
        // go, as each path brings its own and the address would get two.
        QTest::newRow("another server, with a trailing slash")
            << QByteArray("[Ratinglijst]\nBasisadres=https://lijsten.example.org/\n")
            << u"https://lijsten.example.org/wp-content/uploads/2024/12/KLASSIEK.zip"_qs
            << u"https://lijsten.example.org/wp-content/uploads/2024/10/RAPID.zip"_qs << QStringList();
        QTest::newRow("a whole address for one kind")
            << QByteArray("[Ratinglijst]\nRapid=https://elders.example.org/rapid.zip\n") << standaardK
            << u"https://elders.example.org/rapid.zip"_qs << QStringList();
        // Each refused value gets its own sentence, and the two differ: Basisadres takes only a
        // whole address, Rapid also a path.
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
        // The slash and 1999 letters make exactly 2000 characters, the longest value accepted; one
        // more makes the whole file unusable in onbruikbaar.
        QTest::newRow("a value of 2000 characters")
            << "[Ratinglijst]\nKlassiek=/" + QByteArray(1999, 'k') + "\n"
            << u"https://www.knsb.nl/"_qs + QString(1999, u'k') << standaardR << QStringList();
        // An unknown key is reported along with the known ones and does not keep the Rapid line
        // after it from being used.
        QTest::newRow("a key misspelt")
            << QByteArray("[Ratinglijst]\nKlasiek=/wp-content/uploads/2026/12/KLASSIEK.zip\n"
                          "Rapid=/wp-content/uploads/2026/12/RAPID.zip\n")
            << standaardK << u"https://www.knsb.nl/wp-content/uploads/2026/12/RAPID.zip"_qs
            << QStringList{u"De instelling Ratinglijst/Klasiek is onbekend en genegeerd; bekend zijn Basisadres, "
                           "Klassiek, Rapid, Snel en FIDE."_qs};
        // Neither line may count as a setting or be reported as an unknown key, although both hold
        // a key and a value.
        QTest::newRow("a line the director put # before")
            << QByteArray("[Ratinglijst]\n# oude: Rapid=/x\n#Klassiek=/y\n") << standaardK << standaardR
            << QStringList();
    }
    void lezen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QString, klassiek);
        QFETCH(QString, rapid);
        QFETCH(QStringList, genegeerd);
        QTemporaryDir map;
        // An empty bestand leaves the folder empty, which is the case without a settings file:
        // built-in addresses and no sentence.
        if (!bestand.isEmpty())
            HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, bestand}}));
        const Gelezeninstellingen gelezen = LeesInstellingenbestand(map.filePath(u"ratingrapportage.ini"_qs));
        QCOMPARE(gelezen.instellingen.adres(u'K'), klassiek);
        QCOMPARE(gelezen.instellingen.adres(u'R'), rapid);
        QCOMPARE(gelezen.instellingen.adres(u'F'), Fidelijstadres.toString());
        QCOMPARE(gelezen.genegeerd, genegeerd);
    }

    // The three FIDE kinds share FIDE's one list and its key; only a whole
    // https:// address may take the place of FIDE's own.
    void fide_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QString>("adres"); // of all three FIDE kinds
        QTest::addColumn<QStringList>("genegeerd");
        QTest::newRow("FIDE's own") << QByteArray() << Fidelijstadres.toString() << QStringList();
        QTest::newRow("a mirror") << QByteArray("[Ratinglijst]\nFIDE=https://spiegel.example.org/players_list.zip\n")
                                  << u"https://spiegel.example.org/players_list.zip"_qs << QStringList();
        QTest::newRow("another national server leaves FIDE's")
            << QByteArray("[Ratinglijst]\nBasisadres=https://lijsten.example.org\n") << Fidelijstadres.toString()
            << QStringList();
        // For the FIDE key a path is refused, and the sentence offers only a whole address, unlike
        // the one for Klassiek and Rapid.
        QTest::newRow("a path below the national server ignored")
            << QByteArray("[Ratinglijst]\nFIDE=/download/players_list.zip\n") << Fidelijstadres.toString()
            << QStringList{u"De instelling Ratinglijst/FIDE (\"/download/players_list.zip\") is genegeerd: dat is geen "
                           "adres dat met https:// begint."_qs};
        QTest::newRow("plain http ignored, once")
            << QByteArray("[Ratinglijst]\nFIDE=http://ratings.fide.com/download/players_list.zip\n")
            << Fidelijstadres.toString()
            << QStringList{u"De instelling Ratinglijst/FIDE (\"http://ratings.fide.com/download/players_list.zip\") is "
                           "genegeerd: dat is geen adres dat met https:// begint."_qs};
    }
    void fide()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QString, adres);
        QFETCH(QStringList, genegeerd);
        QTemporaryDir map;
        if (!bestand.isEmpty())
            HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, bestand}}));
        const Gelezeninstellingen gelezen = LeesInstellingenbestand(map.filePath(u"ratingrapportage.ini"_qs));
        for (const QChar soort : {u'F', u'Q', u'B'})
            QCOMPARE(gelezen.instellingen.adres(soort), adres);
        QCOMPARE(gelezen.genegeerd, genegeerd);
    }

    // A file that is no settings file of ours is not read at all, so that it
    // cannot hang the start or fill a message box: one sentence says why, and
    // every address, the Rapid one it gives included, is the built-in one.
    void onbruikbaar_data()
    {
        QTest::addColumn<QByteArray>("bestand"); // empty: a FIFO
        QTest::addColumn<QString>("reden");
        // A valid setting at the head of the files below. The test still expects the built-in
        // Rapid address, which shows that nothing of a refused file is used.
        const QByteArray rapid = "[Ratinglijst]\nRapid=/wp-content/uploads/2026/12/RAPID.zip\n";
        QTest::newRow("FIFO") << QByteArray() << u"het is geen gewoon bestand"_qs;
        QTest::newRow("a value of 9 MB") << rapid + "Klassiek=/" + QByteArray(9 * 1024 * 1024, 'k') + "\n"
                                         << u"het is groter dan 64 kB"_qs;
        // The comment line alone holds 66560 letters: the limit is on the size of the file,
        // however little of it is settings.
        QTest::newRow("a file of 65 kB") << rapid + ";" + QByteArray(65 * 1024, 'c') + "\n"
                                         << u"het is groter dan 64 kB"_qs;
        QTest::newRow("a value of 2001 characters") << rapid + "Klassiek=/" + QByteArray(2000, 'k')
                + "\n" << u"de waarde van Ratinglijst/Klassiek is langer dan 2000 tekens"_qs;
        // QSettings would read these as empty, or as keys of garbled letters.
        const QString geenUtf8 =
            u"het is geen tekst in UTF-8 (maar bijvoorbeeld in UTF-16, of helemaal geen tekst: sla het op als UTF-8)"_qs;
        // The byte order mark comes out as FF FE, two bytes that cannot occur in UTF-8.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("saved as UTF-16") << QByteArray(utf16(QString::fromUtf8(rapid))) << geenUtf8;
        // The length is given because the bytes hold NULs. All ten lie below 0x80 and would pass
        // as UTF-8 by encoding alone, so the check has to look at more than that.
        QTest::newRow("a binary file") << QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) << geenUtf8;
        // In UTF-8 the byte 0xEB opens a sequence of three, but a line end follows it. Standing in
        // a comment line does not save the file.
        QTest::newRow("Latin-1 letters") << rapid + "; Zo\xeb\n" << geenUtf8;
    }
    void onbruikbaar()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QByteArray, bestand);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath(u"ratingrapportage.ini"_qs);
        // No bytes means a FIFO here, where lezen() and fide() take it as no file.
        if (bestand.isEmpty())
            QVERIFY(MaakFifo(pad));
        else
            HULP(Maak(map.path(), {{u"ratingrapportage.ini"_qs, bestand}}));
        Gelezeninstellingen gelezen;
        const bool geopend = WerdGeopend(pad, [&] { gelezen = LeesInstellingenbestand(pad); });
        // Only the FIFO row can fail here: the writer's open of an ordinary file succeeds whether
        // or not anything reads it.
        QVERIFY(!geopend || !bestand.isEmpty());
        QCOMPARE(gelezen.instellingen.adres(u'K'), StandaardK);
        QCOMPARE(gelezen.instellingen.adres(u'R'), StandaardR);
        QCOMPARE(gelezen.genegeerd,
                 QStringList{u"Het instellingenbestand is niet gelezen, want "_qs + reden
                             + u"; de ingebouwde adressen gelden."_qs});
    }

    // Naming the settings file opens nothing: a FIFO in its place, or in the
    // place of the file QSettings reads beside it, does not hang the start.
    void naamOpentNiets()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QTemporaryDir thuis;
        QVERIFY(QDir(thuis.path()).mkpath(u"ratingrapportage"_qs));
        const QString pad = thuis.filePath(u"ratingrapportage/ratingrapportage.ini"_qs);
        QVERIFY(MaakFifo(pad));
        const QByteArray vorige = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(thuis.path()));
        QString genoemd;
        const bool geopend = WerdGeopend(pad, [&] { genoemd = StandaardInstellingenbestand(); });
        // Put back before the checks, because a failing check returns from the function and would
        // leave the variable changed for what runs after it.
        qputenv("XDG_CONFIG_HOME", vorige);
        QVERIFY(!geopend);
        QCOMPARE(genoemd, pad);
        // No writer thread runs here, so a check that opened the FIFO for reading in the blocking
        // way would hang instead of giving this reason.
        QCOMPARE(KeurInstellingenbestand(genoemd).reden(), u"het is geen gewoon bestand"_qs);
    }
};

QTEST_GUILESS_MAIN(TstInstellingenbestand)
#include "tst_instellingenbestand.moc"
