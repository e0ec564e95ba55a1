#include "Testarchief.h"
#include "Testserver.h"
#include "ratinglist/Bestandsdownload.h"
#include "ratinglist/Ratinglijstdownload.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Runs against a real HTTPS server on 127.0.0.1 (httpsserver.py) with a
// certificate made for this run; the client trusts it only when told to.
class TstRatinglijstdownload : public QObject
{
    Q_OBJECT

    Testserver m_server;

    Downloadinstellingen instellingen(const QString &basis, bool vertrouwd = true) const
    {
        Downloadinstellingen instellingen;
        instellingen.Basisadres = basis;
        instellingen.CaBestand = vertrouwd ? m_server.certificaat() : QString();
        return instellingen;
    }

    // Every kind's archive and list as an earlier download left them.
    static Mapinhoud oudeLijsten()
    {
        return {{u"LIJSTEN/KLASSIEK.zip"_qs, "oud klassiek archief"},
                {u"LIJSTEN/KLASSIEK.csv"_qs, "oude klassieke lijst"},
                {u"LIJSTEN/RAPID.zip"_qs, "oud rapid archief"},
                {u"LIJSTEN/RAPID.csv"_qs, "oude rapid lijst"},
                {u"LIJSTEN/SNEL.zip"_qs, "oud snel archief"},
                {u"LIJSTEN/SNEL.csv"_qs, "oude snel lijst"}};
    }

    inline static const QString KlassiekPad = u"/wp-content/uploads/2024/12/KLASSIEK.zip"_qs;

private Q_SLOTS:
    void initTestCase()
    {
        QString fout;
        QVERIFY2(m_server.start(fout), qPrintable(fout));
    }

    void geslaagd_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<QString>("omweg");
        QTest::addColumn<QString>("serverpad");
        QTest::addColumn<QString>("archiefnaam");
        QTest::addColumn<QString>("lijstnaam");
        QTest::newRow("K") << QChar(u'K') << QString() << KlassiekPad << u"KLASSIEK.zip"_qs << u"KLASSIEK.csv"_qs;
        QTest::newRow("R") << QChar(u'R') << QString() << u"/wp-content/uploads/2024/10/RAPID.zip"_qs << u"RAPID.zip"_qs
                           << u"RAPID.csv"_qs;
        QTest::newRow("S") << QChar(u'S') << QString() << u"/wp-content/uploads/2024/10/SNEL.zip"_qs << u"SNEL.zip"_qs
                           << u"SNEL.csv"_qs;
        QTest::newRow("K after a redirect to https")
            << QChar(u'K') << u"/naar-https"_qs << KlassiekPad << u"KLASSIEK.zip"_qs << u"KLASSIEK.csv"_qs;
    }
    void geslaagd()
    {
        QFETCH(QChar, soort);
        QFETCH(QString, omweg);
        QFETCH(QString, serverpad);
        QFETCH(QString, archiefnaam);
        QFETCH(QString, lijstnaam);

        const QString servermap = m_server.nieuweServermap();
        const QByteArray lijst = "8012345;Jansen, Jan;NED;M;1834;;1987;\r\n";
        const QByteArray archief = Zipbytes({{lijstnaam, lijst}, {u"LEESMIJ.txt"_qs, "uitleg"}});
        QVERIFY(m_server.bied(servermap + serverpad, archief));
        QTemporaryDir programma;
        QVERIFY(Maak(programma.path(), oudeLijsten()));
        Mapinhoud verwacht = InhoudVan(programma.path());
        verwacht.insert(u"LIJSTEN/"_qs + archiefnaam, archief);
        verwacht.insert(u"LIJSTEN/"_qs + lijstnaam, lijst);
        const qsizetype eerder = m_server.verzoeken().size();

        qint64 ontvangen = 0;
        const Voortgang voortgang = [&](qint64 n, qint64) {
            ontvangen = n;
            return true;
        };
        QVERIFY(DownloadLedenlijst(soort, programma.path(), instellingen(m_server.basis() + omweg + servermap), voortgang));

        QCOMPARE(InhoudVan(programma.path()), verwacht);
        QCOMPARE(ontvangen, archief.size());
        const QList<QJsonObject> nieuw = m_server.verzoeken().mid(eerder);
        QVERIFY(!nieuw.isEmpty());
        QCOMPARE(nieuw.last()[u"pad"].toString(), servermap + serverpad);
        for (const QJsonObject &verzoek : nieuw) {
            QCOMPARE(verzoek[u"schema"].toString(), u"https"_qs);
            const QJsonObject koppen = verzoek[u"koppen"].toObject();
            QCOMPARE(koppen[u"cache-control"].toString(), u"no-cache"_qs);
            QCOMPARE(koppen[u"pragma"].toString(), u"no-cache"_qs);
        }
    }

    // Every failure leaves LIJSTEN exactly as it was: old files byte for byte,
    // nothing new, no work files. The archive is always served at its
    // address; the base decides how the server answers.
    void mislukt_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QByteArray>("aangeboden");
        QTest::addColumn<bool>("vertrouwd");
        QTest::addColumn<bool>("afbreken");

        const QByteArray lijst = "8012345;Jansen, Jan;NED;M;1834;;1987;\r\n";
        const QByteArray geldig = Zipbytes({{u"KLASSIEK.csv"_qs, lijst}});
        QTest::newRow("not found (404)") << m_server.basis() + u"/status/404"_qs << geldig << true << false;
        QTest::newRow("server error (500)") << m_server.basis() + u"/status/500"_qs << geldig << true << false;
        QTest::newRow("untrusted certificate") << m_server.basis() << geldig << false << false;
        QTest::newRow("plain http address") << m_server.httpBasis() << geldig << true << false;
        QTest::newRow("redirect to plain http") << m_server.basis() + u"/naar-http"_qs << geldig << true << false;
        QTest::newRow("stopped through the progress callback") << m_server.basis() << geldig << true << true;
        QTest::newRow("HTML page instead of an archive")
            << m_server.basis() << QByteArray("<html><body>Pagina niet gevonden</body></html>") << true << false;
        QTest::newRow("empty body") << m_server.basis() << QByteArray() << true << false;
        QTest::newRow("archive without the list") << m_server.basis() << Zipbytes({{u"RAPID.csv"_qs, lijst}}) << true << false;
        QTest::newRow("list only in a sub-folder")
            << m_server.basis() << Zipbytes({{u"lijsten/KLASSIEK.csv"_qs, lijst}}) << true << false;
        QTest::newRow("list is a folder")
            << m_server.basis() << Zipbytes({{u"KLASSIEK.csv/"_qs, {}, Testlid::Map}, {u"KLASSIEK.csv/x"_qs, lijst}}) << true
            << false;
        QTest::newRow("member climbing out")
            << m_server.basis() << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}, {u"../../ontsnapt.csv"_qs, lijst}}) << true << false;
    }
    void mislukt()
    {
        QFETCH(QString, basis);
        QFETCH(QByteArray, aangeboden);
        QFETCH(bool, vertrouwd);
        QFETCH(bool, afbreken);

        const QString servermap = m_server.nieuweServermap();
        QVERIFY(m_server.bied(servermap + KlassiekPad, aangeboden));
        QTemporaryDir programma;
        QVERIFY(Maak(programma.path(), oudeLijsten()));
        const Mapinhoud vooraf = InhoudVan(programma.path());
        const qsizetype eerder = m_server.verzoeken().size();

        QVERIFY(!DownloadLedenlijst(u'K', programma.path(), instellingen(basis + servermap, vertrouwd),
                                    [&](qint64, qint64) { return !afbreken; }));

        QCOMPARE(InhoudVan(programma.path()), vooraf);
        // A plain-HTTP request would have been answered with the archive.
        for (const QJsonObject &verzoek : m_server.verzoeken().mid(eerder))
            QCOMPARE(verzoek[u"schema"].toString(), u"https"_qs);
    }

    void weigertSoort_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::newRow("FIDE") << QChar(u'F');
        QTest::newRow("no valid choice") << QChar(u'?');
        QTest::newRow("nothing chosen yet") << QChar();
    }
    void weigertSoort()
    {
        QFETCH(QChar, soort);
        QTemporaryDir programma;
        QVERIFY(Maak(programma.path(), oudeLijsten()));
        const Mapinhoud vooraf = InhoudVan(programma.path());
        const qsizetype eerder = m_server.verzoeken().size();

        QVERIFY(!DownloadLedenlijst(soort, programma.path(), instellingen(m_server.basis())));

        QCOMPARE(InhoudVan(programma.path()), vooraf);
        QCOMPARE(m_server.verzoeken().size(), eerder);
    }

    void downloadFileLaatBestandStaanBijFout()
    {
        const QString servermap = m_server.nieuweServermap();
        QVERIFY(m_server.bied(servermap + u"/lijst.zip"_qs, "nieuw"));
        QTemporaryDir doel;
        QVERIFY(Maak(doel.path(), {{u"lijst.zip"_qs, "oud"}}));

        const QString adres = m_server.basis() + u"/status/503"_qs + servermap + u"/lijst.zip"_qs;
        QVERIFY(!DownloadFile(adres, doel.filePath(u"lijst.zip"_qs), instellingen(m_server.basis())));

        QCOMPARE(InhoudVan(doel.path()), (Mapinhoud{{u"lijst.zip"_qs, "oud"}}));
    }
};

QTEST_GUILESS_MAIN(TstRatinglijstdownload)
#include "tst_ratinglijstdownload.moc"
