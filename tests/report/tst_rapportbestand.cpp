#include "Testarchief.h"
#include "report/Rapportbestand.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// A device that takes a few bytes and then fails, like a full disk.
class FaaltNaBytes : public QIODevice
{
public:
    explicit FaaltNaBytes(qint64 ruimte)
        : m_ruimte(ruimte)
    {
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 lengte) override
    {
        if (m_ruimte <= 0)
            return -1;
        const qint64 geschreven = std::min(lengte, m_ruimte);
        m_ruimte -= geschreven;
        return geschreven;
    }

private:
    qint64 m_ruimte;
};


} // namespace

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
        QTest::newRow("emptied box") << QString() << QByteArray();
    }
    void bytes()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(SchrijfRapport(buffer, tekst));
        QCOMPARE(buffer.data(), bytes);

        QTemporaryDir map;
        const QString pad = map.filePath(u"Rapport.txt"_qs);
        QString fout;
        QVERIFY(BewaarRapport(pad, tekst, fout));
        QCOMPARE(InhoudVanBestand(pad), bytes);
    }

    void volleSchijf()
    {
        FaaltNaBytes apparaat(4);
        apparaat.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        QVERIFY(!SchrijfRapport(apparaat, u"012 Toernooi\n"_qs));
    }

    void mapOntbreekt()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(u"DATA/Rapport.txt"_qs);
        QString fout;
        QVERIFY(!BewaarRapport(pad, u"012 x\n"_qs, fout));
        QVERIFY2(fout.contains(QDir::toNativeSeparators(pad)), qPrintable(fout));
        QVERIFY(!QFile::exists(pad));
    }

#ifdef Q_OS_UNIX
    // A save that breaks off half way leaves the previous report whole.
    void afgebrokenOpslaanLaatOudBestandHeel()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(u"Rapport.txt"_qs);
        QString fout;
        QVERIFY(BewaarRapport(pad, u"oud rapport\n"_qs, fout));

        rlimit oud{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oud), 0);
        const auto oudeSignaal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit klein = oud;
        klein.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const bool gelukt = BewaarRapport(pad, QString(100000, u'x'), fout);
        setrlimit(RLIMIT_FSIZE, &oud);
        std::signal(SIGXFSZ, oudeSignaal);

        QVERIFY(!gelukt);
        QVERIFY2(fout.contains(QDir::toNativeSeparators(pad)), qPrintable(fout));
        QCOMPARE(InhoudVanBestand(pad), QByteArray("oud rapport\r\n"));
        QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList{u"Rapport.txt"_qs});
    }
#endif
};

QTEST_GUILESS_MAIN(TstRapportbestand)
#include "tst_rapportbestand.moc"
