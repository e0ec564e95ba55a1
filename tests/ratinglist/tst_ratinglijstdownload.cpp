#include "Testarchief.h"
#include "ratinglist/Bestandsdownload.h"
#include "ratinglist/Ratinglijstdownload.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs against a real HTTPS server on 127.0.0.1 (httpsserver.py) with a
// certificate made for this run; the client trusts it only when told to.
class TstRatinglijstdownload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_map; // certificate, request log and the served files below "www"
    QProcess m_server;
    QString m_basis;     // "https://127.0.0.1:<port>"
    QString m_httpBasis; // the same files over plain HTTP
    int m_volgnummer = 0;

    QString certificaat() const { return m_map.filePath(u"cert.pem"_qs); }

    // A folder of its own on the server for every case, so no case can be
    // served what another one put there.
    QString nieuweServermap() { return u"/geval%1"_qs.arg(++m_volgnummer); }

    bool bied(const QString &pad, const QByteArray &bytes)
    {
        return Maak(m_map.filePath(u"www"_qs), {{pad.mid(1), bytes}});
    }

    Downloadinstellingen instellingen(const QString &basis, bool vertrouwd = true) const
    {
        Downloadinstellingen instellingen;
        instellingen.Basisadres = basis;
        instellingen.CaBestand = vertrouwd ? certificaat() : QString();
        return instellingen;
    }

    QList<QJsonObject> verzoeken() const
    {
        QFile log(m_map.filePath(u"verzoeken.log"_qs));
        QList<QJsonObject> gelezen;
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray &regel : log.readAll().split('\n')) {
                if (!regel.isEmpty())
                    gelezen.append(QJsonDocument::fromJson(regel).object());
            }
        }
        return gelezen;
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
        QVERIFY(m_map.isValid());
        // Whatever proxy this machine uses, the requests must reach our server.
        qputenv("no_proxy", "127.0.0.1");

        QProcess openssl;
        openssl.start(QStringLiteral(RR_OPENSSL),
                      {u"req"_qs, u"-x509"_qs, u"-nodes"_qs, u"-days"_qs, u"2"_qs,
                       u"-newkey"_qs, u"ec"_qs, u"-pkeyopt"_qs, u"ec_paramgen_curve:prime256v1"_qs,
                       u"-subj"_qs, u"/CN=127.0.0.1"_qs, u"-addext"_qs, u"subjectAltName=IP:127.0.0.1"_qs,
                       u"-keyout"_qs, m_map.filePath(u"key.pem"_qs), u"-out"_qs, certificaat()});
        QVERIFY(openssl.waitForFinished());
        QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());

        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral(RR_PYTHON),
                       {QStringLiteral(RR_HTTPSSERVER),
                        u"--map"_qs, m_map.filePath(u"www"_qs),
                        u"--cert"_qs, certificaat(),
                        u"--key"_qs, m_map.filePath(u"key.pem"_qs),
                        u"--log"_qs, m_map.filePath(u"verzoeken.log"_qs)});
        while (!m_server.canReadLine())
            QVERIFY2(m_server.waitForReadyRead(), "the test server did not start");
        const QList<QByteArray> poorten = m_server.readLine().trimmed().split(' ');
        QCOMPARE(poorten.size(), 2);
        m_basis = u"https://127.0.0.1:"_qs + QString::fromLatin1(poorten[0]);
        m_httpBasis = u"http://127.0.0.1:"_qs + QString::fromLatin1(poorten[1]);
    }

    void cleanupTestCase()
    {
        m_server.kill();
        m_server.waitForFinished();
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

        const QString servermap = nieuweServermap();
        const QByteArray lijst = "8012345;Jansen, Jan;NED;M;1834;;1987;\r\n";
        const QByteArray archief = Zipbytes({{lijstnaam, lijst}, {u"LEESMIJ.txt"_qs, "uitleg"}});
        QVERIFY(bied(servermap + serverpad, archief));
        QTemporaryDir programma;
        QVERIFY(Maak(programma.path(), oudeLijsten()));
        Mapinhoud verwacht = InhoudVan(programma.path());
        verwacht.insert(u"LIJSTEN/"_qs + archiefnaam, archief);
        verwacht.insert(u"LIJSTEN/"_qs + lijstnaam, lijst);
        const qsizetype eerder = verzoeken().size();

        qint64 ontvangen = 0;
        const Voortgang voortgang = [&](qint64 n, qint64) {
            ontvangen = n;
            return true;
        };
        QVERIFY(DownloadLedenlijst(soort, programma.path(), instellingen(m_basis + omweg + servermap), voortgang));

        QCOMPARE(InhoudVan(programma.path()), verwacht);
        QCOMPARE(ontvangen, archief.size());
        const QList<QJsonObject> nieuw = verzoeken().mid(eerder);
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
        QTest::newRow("not found (404)") << m_basis + u"/status/404"_qs << geldig << true << false;
        QTest::newRow("server error (500)") << m_basis + u"/status/500"_qs << geldig << true << false;
        QTest::newRow("untrusted certificate") << m_basis << geldig << false << false;
        QTest::newRow("plain http address") << m_httpBasis << geldig << true << false;
        QTest::newRow("redirect to plain http") << m_basis + u"/naar-http"_qs << geldig << true << false;
        QTest::newRow("stopped through the progress callback") << m_basis << geldig << true << true;
        QTest::newRow("HTML page instead of an archive")
            << m_basis << QByteArray("<html><body>Pagina niet gevonden</body></html>") << true << false;
        QTest::newRow("empty body") << m_basis << QByteArray() << true << false;
        QTest::newRow("archive without the list") << m_basis << Zipbytes({{u"RAPID.csv"_qs, lijst}}) << true << false;
        QTest::newRow("list only in a sub-folder")
            << m_basis << Zipbytes({{u"lijsten/KLASSIEK.csv"_qs, lijst}}) << true << false;
        QTest::newRow("list is a folder")
            << m_basis << Zipbytes({{u"KLASSIEK.csv/"_qs, {}, Testlid::Map}, {u"KLASSIEK.csv/x"_qs, lijst}}) << true
            << false;
        QTest::newRow("member climbing out")
            << m_basis << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}, {u"../../ontsnapt.csv"_qs, lijst}}) << true << false;
    }
    void mislukt()
    {
        QFETCH(QString, basis);
        QFETCH(QByteArray, aangeboden);
        QFETCH(bool, vertrouwd);
        QFETCH(bool, afbreken);

        const QString servermap = nieuweServermap();
        QVERIFY(bied(servermap + KlassiekPad, aangeboden));
        QTemporaryDir programma;
        QVERIFY(Maak(programma.path(), oudeLijsten()));
        const Mapinhoud vooraf = InhoudVan(programma.path());
        const qsizetype eerder = verzoeken().size();

        QVERIFY(!DownloadLedenlijst(u'K', programma.path(), instellingen(basis + servermap, vertrouwd),
                                    [&](qint64, qint64) { return !afbreken; }));

        QCOMPARE(InhoudVan(programma.path()), vooraf);
        // A plain-HTTP request would have been answered with the archive.
        for (const QJsonObject &verzoek : verzoeken().mid(eerder))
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
        const qsizetype eerder = verzoeken().size();

        QVERIFY(!DownloadLedenlijst(soort, programma.path(), instellingen(m_basis)));

        QCOMPARE(InhoudVan(programma.path()), vooraf);
        QCOMPARE(verzoeken().size(), eerder);
    }

    void downloadFileLaatBestandStaanBijFout()
    {
        const QString servermap = nieuweServermap();
        QVERIFY(bied(servermap + u"/lijst.zip"_qs, "nieuw"));
        QTemporaryDir doel;
        QVERIFY(Maak(doel.path(), {{u"lijst.zip"_qs, "oud"}}));

        const QString adres = m_basis + u"/status/503"_qs + servermap + u"/lijst.zip"_qs;
        QVERIFY(!DownloadFile(adres, doel.filePath(u"lijst.zip"_qs), instellingen(m_basis)));

        QCOMPARE(InhoudVan(doel.path()), (Mapinhoud{{u"lijst.zip"_qs, "oud"}}));
    }
};

QTEST_GUILESS_MAIN(TstRatinglijstdownload)
#include "tst_ratinglijstdownload.moc"
