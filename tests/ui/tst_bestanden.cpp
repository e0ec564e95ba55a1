// Steps 2 and 3 through the window: the rating list download and the ZIP of web pages.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "Testserver.h"
#include "Venstertest.h"
#include "ui/stappen/Werkmappen.h"

#include <QComboBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

class TstBestanden : public QObject
{
    Q_OBJECT

    Testserver m_server;

    static Mapinhoud Paginas()
    {
        return {{u"toernooi/C1Index.htm"_qs, "<html></html>\r\n"},
                {u"toernooi/C1Menu.htm"_qs, "<b>Zomeropen</b><br>\r\n</html>\r\n"},
                {u"toernooi/C1R1Uitslagen.htm"_qs, "<html></html>\r\n"}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString fout;
        QVERIFY2(m_server.start(fout), qPrintable(fout));
    }

    void zipbestand_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QStringList>("meldingen");
        QTest::addColumn<bool>("uitgepakt");
        QList<Testlid> paginas;
        for (auto [pad, inhoud] : Paginas().asKeyValueRange())
            paginas.append({pad, inhoud});
        const QStringList fout{u"FOUT: geen geldig ZIP-bestand"_qs};
        QTest::newRow("web pages") << Zipbytes(paginas) << QStringList() << true;
        QTest::newRow("not a ZIP") << QByteArray("<html>geen archief</html>") << fout << false;
        QTest::newRow("member climbing out")
            << Zipbytes(QList<Testlid>(paginas) << Testlid{u"../../buiten.htm"_qs, "x"}) << fout << false;
        QTest::newRow("absolute member")
            << Zipbytes(QList<Testlid>(paginas) << Testlid{u"/tmp/buiten.htm"_qs, "x"}) << fout << false;
    }
    void zipbestand()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(QStringList, meldingen);
        QFETCH(bool, uitgepakt);
        Venstertest v;
        const QString zip = v.programDir() + u"/paginas.zip"_qs;
        HULP(Maak(v.programDir(), {{u"paginas.zip"_qs, bestand}}));
        const Mapinhoud vooraf = InhoudVan(v.programDir());

        v.dialogen().bestandsantwoorden = {zip};
        v.klik("bZipbestand");
        QCOMPARE(v.dialogen().meldingen, meldingen);
        QCOMPARE(v.toestand().ZIPnaam, zip);
        Mapinhoud verwacht = vooraf;
        if (uitgepakt) {
            for (auto [pad, inhoud] : Paginas().asKeyValueRange())
                verwacht.insert(u"DATA/"_qs + pad, inhoud);
            verwacht.insert(u"DATA/toernooi/"_qs, {});
        }
        QCOMPARE(InhoudVan(v.programDir()), verwacht);

        if (uitgepakt) { // the unpacked folder is where step 4 starts
            v.dialogen().mapantwoorden = {DataMap(v.programDir()) + u"/toernooi"_qs};
            v.klik("bWebsitebestanden");
            QCOMPARE(v.dialogen().startmappen.last(), DataMap(v.programDir()));
            QCOMPARE(v.lijst("cbToernooinaam")->itemText(0), u"1. Zomeropen"_qs);
        }
    }

    void download_data()
    {
        QTest::addColumn<QByteArray>("archief");
        QTest::addColumn<bool>("annuleren");
        QTest::addColumn<QString>("melding");
        const QByteArray lijst = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
        const QString mislukt = u"Downloaden of unzippen van ratinglijst mislukt"_qs;
        QTest::newRow("new list") << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}}) << false
                                  << u"Downloaden van Ratinglijst geslaagd"_qs;
        QTest::newRow("cancelled") << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}}) << true << mislukt;
        QTest::newRow("archive without the list") << Zipbytes({{u"RAPID.csv"_qs, lijst}}) << false << mislukt;
        QTest::newRow("error page") << QByteArray("<html>fout</html>") << false << mislukt;
    }
    void download()
    {
        QFETCH(QByteArray, archief);
        QFETCH(bool, annuleren);
        QFETCH(QString, melding);
        const QString servermap = m_server.nieuweServermap();
        HULP(m_server.bied(servermap + u"/wp-content/uploads/2024/12/KLASSIEK.zip"_qs, archief));

        Venstertest v;
        v.venster().show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.venster()));
        HULP(Maak(v.programDir(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "oude lijst"}, {u"LIJSTEN/RAPID.csv"_qs, "rapid"}}));
        const Mapinhoud vooraf = InhoudVan(v.programDir());
        Downloadinstellingen instellingen;
        instellingen.Basisadres = m_server.basis() + servermap;
        instellingen.CaBestand = m_server.certificaat();
        v.venster().ZetDownloadinstellingen(instellingen);
        v.kies("cbRatingsoort", u"KNSB Klassiek"_qs);

        // While the transfer runs, a modal progress dialog shows it.
        QString voortgang;
        QTimer::singleShot(0, &v.venster(), [&] {
            if (auto *dialoog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())) {
                voortgang = dialoog->labelText();
                if (annuleren)
                    dialoog->cancel();
            }
        });
        v.klik("bDownload");
        QVERIFY2(voortgang.startsWith(u"Ratinglijst downloaden"_qs), qPrintable(voortgang));
        QCOMPARE(v.dialogen().meldingen, QStringList{melding});

        const Mapinhoud na = InhoudVan(v.programDir());
        QCOMPARE(na.value(u"LIJSTEN/RAPID.csv"_qs), QByteArray("rapid"));
        if (melding.endsWith(u"geslaagd"))
            QCOMPARE(na.value(u"LIJSTEN/KLASSIEK.zip"_qs), archief);
        else
            QCOMPARE(na, vooraf);
    }
};

QTEST_MAIN(TstBestanden)
#include "tst_bestanden.moc"
