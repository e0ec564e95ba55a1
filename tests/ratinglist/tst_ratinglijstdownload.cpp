// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fideregels.h"
#include "Hulp.h"
#include "Schijfgrenzen.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "Testserver.h"
#include "ratinglist/Bestandsdownload.h"
#include "ratinglist/Ratinglijstdownload.h"
#include "text/Invoerbestand.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

// Runs against a real HTTPS server on 127.0.0.1 (httpsserver.py) with a
// certificate made for this run; the client trusts it only when told to.
class TstRatinglijstdownload : public QObject
{
    Q_OBJECT

    Testserver m_server;

    // With vertrouwd false the server's certificate is not passed on, so that the client has no
    // ground to trust the server. The base is a parameter because a test steers the server's
    // answer through the path in it.
    Downloadinstellingen instellingen(const QString &basis, bool vertrouwd = true) const
    {
        Downloadinstellingen instellingen;
        instellingen.Basisadres = basis;
        instellingen.CaBestand = vertrouwd ? m_server.certificaat() : QString();
        return instellingen;
    }

    // Every kind's archive and list as an earlier download left them.
    static Mapinhoud OudeLijsten()
    {
        return {
            {u"LIJSTEN/KLASSIEK.zip"_qs, "oud klassiek archief"}, {u"LIJSTEN/KLASSIEK.csv"_qs, "oude klassieke lijst"},
            {u"LIJSTEN/RAPID.zip"_qs, "oud rapid archief"},       {u"LIJSTEN/RAPID.csv"_qs, "oude rapid lijst"},
            {u"LIJSTEN/SNEL.zip"_qs, "oud snel archief"},         {u"LIJSTEN/SNEL.csv"_qs, "oude snel lijst"}};
    }

    // The address below the base at which kind K is fetched. The tests offer the archive here, so
    // it must stay equal to the path DownloadLedenlijst asks for.
    inline static const QString KlassiekPad = u"/wp-content/uploads/2024/12/KLASSIEK.zip"_qs;

private Q_SLOTS:
    // Qt runs this before the data functions and tests, and mislukt_data already needs the
    // server's address. When it fails, the tests are not run at all.
    void initTestCase()
    {
        QString fout;
        QVERIFY2(m_server.start(fout), qPrintable(fout));
    }

    void geslaagd_data()
    {
        QTest::addColumn<QChar>("soort");
        // Put between the server's address and the row's folder; the server answers such a path
        // with a redirect instead of the file.
        QTest::addColumn<QString>("omweg");
        QTest::addColumn<QString>("serverpad");
        QTest::addColumn<QString>("archiefnaam");
        QTest::addColumn<QString>("lijstnaam");
        QTest::addColumn<QByteArray>("geleverd"); // the list in the archive
        QTest::addColumn<QByteArray>("bewaard"); // the list as kept in LIJSTEN
        QTest::addColumn<QString>("opmerking");
        const QByteArray lijst = "8012345;Jansen, Jan;NED;M;1834;;1987;\r\n";
        QTest::newRow("K") << QChar(u'K') << QString() << KlassiekPad << u"KLASSIEK.zip"_qs << u"KLASSIEK.csv"_qs
                           << lijst << lijst << QString();
        // Each kind has its own folder and month on the server, so the request's path shows that
        // the right address was chosen and not just the right file name.
        QTest::newRow("R") << QChar(u'R') << QString() << u"/wp-content/uploads/2024/10/RAPID.zip"_qs << u"RAPID.zip"_qs
                           << u"RAPID.csv"_qs << lijst << lijst << QString();
        QTest::newRow("S") << QChar(u'S') << QString() << u"/wp-content/uploads/2024/10/SNEL.zip"_qs << u"SNEL.zip"_qs
                           << u"SNEL.csv"_qs << lijst << lijst << QString();
        QTest::newRow("K after a redirect to https")
            << QChar(u'K') << u"/naar-https"_qs << KlassiekPad << u"KLASSIEK.zip"_qs << u"KLASSIEK.csv"_qs << lijst
            << lijst << QString();
        // The ü arrives as C3 BC and must be kept as FC. The archive is still kept as it was
        // served, with the UTF-8 list inside.
        QTest::newRow("K in UTF-8") << QChar(u'K') << QString() << KlassiekPad << u"KLASSIEK.zip"_qs
                                    << u"KLASSIEK.csv"_qs
                                    << QByteArray("8012345;J\xC3\xBCrgens, Jan;NED;M;1834;;1987;\r\n")
                                    << QByteArray("8012345;J\xFCrgens, Jan;NED;M;1834;;1987;\r\n")
                                    << u"De lijst was in UTF-8 opgeslagen en is omgezet."_qs;
    }
    // Serves an archive, lets DownloadLedenlijst fetch it over old lists, and checks three things:
    // what LIJSTEN holds, what the progress callback was told, and what requests reached the
    // server.
    void geslaagd()
    {
        QFETCH(QChar, soort);
        QFETCH(QString, omweg);
        QFETCH(QString, serverpad);
        QFETCH(QString, archiefnaam);
        QFETCH(QString, lijstnaam);
        QFETCH(QByteArray, geleverd);
        QFETCH(QByteArray, bewaard);
        QFETCH(QString, opmerking);

        // A fresh folder per row, so that an archive offered by an earlier row cannot be what this
        // one downloads.
        const QString servermap = m_server.nieuweServermap();
        // The second member must stay in the archive; unpacked, it would show up in the comparison
        // of the folder.
        const QByteArray archief = Zipbytes({{lijstnaam, geleverd}, {u"LEESMIJ.txt"_qs, "uitleg"}});
        HULP(m_server.bied(servermap + serverpad, archief));
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudeLijsten()));
        // Taken from disk rather than from OudeLijsten, so that it also has the folder's own
        // entry. Two of the six files are then replaced; those of the other kinds must stay.
        Mapinhoud verwacht = InhoudVan(programma.path());
        verwacht.insert(u"LIJSTEN/"_qs + archiefnaam, archief);
        verwacht.insert(u"LIJSTEN/"_qs + lijstnaam, bewaard);
        // The server keeps the requests of all tests in one list; from this count on they belong
        // to this row.
        const qsizetype eerder = m_server.verzoeken().size();

        qint64 ontvangen = 0;
        // Keeps the last amount reported, which must equal the size of the archive. Returning true
        // lets the download go on.
        const Voortgang voortgang = [&](qint64 n, qint64) {
            ontvangen = n;
            return true;
        };
        const Resultaat<Nieuwelijst> download = DownloadLedenlijst(
            soort, programma.filePath(u"LIJSTEN"_qs), instellingen(m_server.basis() + omweg + servermap), voortgang);
        QVERIFY2(download, qPrintable(download.reden()));
        QCOMPARE(*download, (Nieuwelijst{lijstnaam, opmerking}));

        QCOMPARE(InhoudVan(programma.path()), verwacht);
        QCOMPARE(ontvangen, archief.size());
        const QList<QJsonObject> nieuw = m_server.verzoeken().mid(eerder);
        QVERIFY(!nieuw.isEmpty());
        // The last one, because a redirect puts another request before it.
        QCOMPARE(nieuw.last()[u"pad"].toString(), servermap + serverpad);
        // Holds for the request that was redirected too. The two headers ask caches on the way for
        // a fresh copy, so that an old list is not delivered as the new one.
        for (const QJsonObject &verzoek : nieuw) {
            QCOMPARE(verzoek[u"schema"].toString(), u"https"_qs);
            const QJsonObject koppen = verzoek[u"koppen"].toObject();
            QCOMPARE(koppen[u"cache-control"].toString(), u"no-cache"_qs);
            QCOMPARE(koppen[u"pragma"].toString(), u"no-cache"_qs);
        }
    }

    // Every failure leaves LIJSTEN exactly as it was: old files byte for byte,
    // nothing new, no work files, and says why. The archive is always served
    // at its address; the base decides how the server answers. In a reason,
    // %1 stands for the archive's address.
    void mislukt_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QByteArray>("aangeboden");
        QTest::addColumn<bool>("vertrouwd");
        QTest::addColumn<bool>("afbreken");
        // The largest size in bytes a file may reach during the download, to imitate a full disk.
        QTest::addColumn<qint64>("bestandsgrens"); // 0: none
        QTest::addColumn<QString>("reden");

        const QByteArray lijst = "8012345;Jansen, Jan;NED;M;1834;;1987;\r\n";
        // Offered in the rows about the connection as well, so that those can fail only through
        // the address, the certificate or the stop, not through the content.
        const QByteArray geldig = Zipbytes({{u"KLASSIEK.csv"_qs, lijst}});
        const QString b = m_server.basis();
        QTest::newRow("not found (404)") << b + u"/status/404"_qs << geldig << true << false << qint64(0)
                                         << u"de server antwoordde 404 (niet gevonden) voor %1"_qs;
        QTest::newRow("server error (500)") << b + u"/status/500"_qs << geldig << true << false << qint64(0)
                                            << u"de server antwoordde 500 (fout in de server) voor %1"_qs;
        // The top-level name .invalid is reserved and does not resolve, so no outside server is
        // involved.
        QTest::newRow("host unknown")
            << u"https://bestaat-niet.invalid"_qs << geldig << true << false << qint64(0)
            << u"de server bestaat-niet.invalid is niet gevonden: is er een internetverbinding?"_qs;
        // The server accepts the request and keeps silent; mislukt shortens the waiting time so
        // that the row does not take long.
        QTest::newRow("time-out") << b + u"/stil"_qs << geldig << true << false << qint64(0)
                                  << u"de server 127.0.0.1 antwoordt niet op tijd"_qs;
        QTest::newRow("untrusted certificate") << b << geldig << false << false << qint64(0)
                                               << u"het certificaat van de server 127.0.0.1 wordt niet vertrouwd"_qs;
        QTest::newRow("plain http address")
            << m_server.httpBasis() << geldig << true << false << qint64(0)
            << u"het adres of een doorverwijzing van de server begint niet met https://"_qs;
        // The first address is https and in order; the rule must hold again for the address the
        // server points to.
        QTest::newRow("redirect to plain http")
            << b + u"/naar-http"_qs << geldig << true << false << qint64(0)
            << u"het adres of een doorverwijzing van de server begint niet met https://"_qs;
        // The callback answers false, and only this row may be reported as a cancel.
        QTest::newRow("stopped through the progress callback")
            << b << geldig << true << true << qint64(0) << u"het downloaden is afgebroken"_qs;
        // The server answers this with success, so only the look at the content can reject it.
        QTest::newRow("HTML page instead of an archive")
            << b << QByteArray("<html><body>Pagina niet gevonden</body></html>") << true << false << qint64(0)
            << u"het bestand is geen ZIP-archief"_qs;
        QTest::newRow("empty body") << b << QByteArray() << true << false << qint64(0)
                                    << u"het bestand is geen ZIP-archief"_qs;
        QTest::newRow("archive without the list") << b << Zipbytes({{u"RAPID.csv"_qs, lijst}}) << true << false
                                                  << qint64(0) << u"het ZIP-bestand bevat geen KLASSIEK.csv"_qs;
        // The list is not taken from the sub-folder, but the reason says where it is, which a
        // plain "not in the archive" would hide.
        QTest::newRow("list only in a sub-folder")
            << b << Zipbytes({{u"lijsten/KLASSIEK.csv"_qs, lijst}}) << true << false << qint64(0)
            << u"het ZIP-bestand bevat KLASSIEK.csv alleen in een submap (lijsten/KLASSIEK.csv)"_qs;
        // A member of the right name that is a folder does not count as the list, and neither does
        // the file inside it.
        QTest::newRow("list is a folder")
            << b << Zipbytes({{u"KLASSIEK.csv/"_qs, {}, Testlid::Map}, {u"KLASSIEK.csv/x"_qs, lijst}}) << true << false
            << qint64(0) << u"het ZIP-bestand bevat geen KLASSIEK.csv"_qs;
        // The list itself is present and good, yet one member with a path outside the folder
        // condemns the whole archive.
        QTest::newRow("member climbing out")
            << b << Zipbytes({{u"KLASSIEK.csv"_qs, lijst}, {u"../../ontsnapt.csv"_qs, lijst}}) << true << false
            << qint64(0) << u"het bestand \"../../ontsnapt.csv\" in het ZIP-bestand heeft een pad buiten de doelmap"_qs;
        // The header claims 1 << 30 bytes while the data is a single line, so the claimed size
        // alone must lead to the refusal.
        QTest::newRow("a gigabyte declared as the list")
            << b << MetOpgegevenGrootte(geldig, 1u << 30) << true << false << qint64(0)
            << u"het bestand \"KLASSIEK.csv\" in het ZIP-bestand is groter dan 64 MB"_qs;
        // 20000 bytes are 5000 whole words, so the filling leaves nothing uninitialized; the fixed
        // seed makes them the same on each run.
        QByteArray willekeurig(20000, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(willekeurig.data()), willekeurig.size() / 4);
        // The archive is sound, its list is not.
        QTest::newRow("random bytes as the list") << b << Zipbytes({{u"KLASSIEK.csv"_qs, willekeurig}}) << true << false
                                                  << qint64(0) << u"de lijst is geen tekstbestand"_qs;
        QTest::newRow("list in UTF-16")
            << b << Zipbytes({{u"KLASSIEK.csv"_qs, QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(lijst))}})
            << true << false << qint64(0)
            << u"de lijst is opgeslagen als UTF-16-tekst, niet als ANSI- of UTF-8-tekst"_qs;
        QTest::newRow("empty list") << b << Zipbytes({{u"KLASSIEK.csv"_qs, {}}}) << true << false << qint64(0)
                                    << u"de lijst is leeg"_qs;
        QTest::newRow("comma-separated list")
            << b << Zipbytes({{u"KLASSIEK.csv"_qs, "8012345,\"Jansen, Jan\",NED,M,1834,,1987,\r\n"}}) << true << false
            << qint64(0) << u"de velden zijn door komma's gescheiden, niet door puntkomma's"_qs;
        // Stored without compression, the 20000 bytes go well over the limit of 10000, so writing
        // breaks off halfway. The reason continues with a path that differs per run, hence only
        // its start; mislukt checks the end.
        QTest::newRow("no room for the archive")
            << b << Zipbytes({{u"KLASSIEK.csv"_qs, willekeurig, Testlid::Opgeslagen}}) << true << false << qint64(10000)
            << u"kan \""_qs;
    }
    // One course for all rows: offer the archive, keep a picture of the folder, download, and
    // compare. Apart from the reason, nothing may differ from before.
    void mislukt()
    {
        QFETCH(QString, basis);
        QFETCH(QByteArray, aangeboden);
        QFETCH(bool, vertrouwd);
        QFETCH(bool, afbreken);
        QFETCH(qint64, bestandsgrens);
        QFETCH(QString, reden);
        if (!vertrouwd)
            NIET_ONDER_WINE(Waarom::WineVertrouwtElkeServer);

        const QString servermap = m_server.nieuweServermap();
        HULP(m_server.bied(servermap + KlassiekPad, aangeboden));
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudeLijsten()));
        const Mapinhoud vooraf = InhoudVan(programma.path());
        const qsizetype eerder = m_server.verzoeken().size();

        Downloadinstellingen aanpak = instellingen(basis + servermap, vertrouwd);
        // Long enough for a server on the same machine, and short enough for the row in which it
        // stays silent.
        aanpak.Stiltetijd = std::chrono::seconds(1);
        // Optional, because the limit holds from its construction to its destruction and only one
        // row wants it.
        std::optional<Bestandsgrens> grens;
        if (bestandsgrens > 0) {
            ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens);
            grens.emplace(bestandsgrens);
        }
        const Resultaat<Nieuwelijst> download = DownloadLedenlijst(u'K', programma.filePath(u"LIJSTEN"_qs), aanpak,
                                                                   [&](qint64, qint64) { return !afbreken; });
        // Lifted straight after the download, so that it does not reach the files and output of
        // the checks below.
        grens.reset();

        QVERIFY(!download);
        // Only the director's stop is a cancel; every other end is a failure.
        QCOMPARE(download.afgebroken(), afbreken);
        // The address includes the part that steers the answer, such as /status/404, because it is
        // the address that was really asked for.
        const QString verwacht = reden.contains(u"%1") ? reden.arg(basis + servermap + KlassiekPad) : reden;
        // Compared by its start, since some reasons go on with details that the row does not fix.
        QVERIFY2(download.reden().startsWith(verwacht), qPrintable(download.reden()));
        // The system's own text must come through, so that the director can tell a write failure
        // from a bad archive.
        if (bestandsgrens > 0)
            QVERIFY2(download.reden().endsWith(u"niet schrijven: het schrijven is mislukt (File too large)"),
                     qPrintable(download.reden()));
        QCOMPARE(InhoudVan(programma.path()), vooraf);
        // A plain-HTTP request would have been answered with the archive.
        for (const QJsonObject &verzoek : m_server.verzoeken().mid(eerder))
            QCOMPARE(verzoek[u"schema"].toString(), u"https"_qs);
    }

    // FIDE's list at its own address, one download for the three FIDE kinds,
    // read as it unpacks: the three lists replace the old ones together, the
    // national lists stay, no archive is kept; a failure changes nothing.
    void fide_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<QByteArray>("aangeboden");
        QTest::addColumn<qint64>("maxFidebytes");
        QTest::addColumn<QString>("reden"); // empty: taken in
        // One player with three ratings, for classical, rapid and blitz in that order; they
        // differ, so a rating that lands in the wrong list is noticed.
        const QByteArray tekst = Fidekop() + "\r\n"
            + Fideregel({"1503014", "Carlsen, Magnus", "NOR", "M", "GM", "", {"2830", "2823", "2886"}, {}, "1990", ""})
            + "\r\n";
        const QByteArray fidezip = Zipbytes({{u"players_list_foa.txt"_qs, tekst}});
        // Far more than the small archive needs, so that the bound plays no part in these rows.
        const qint64 ruim = 256 * 1024 * 1024;
        QTest::newRow("FIDE Klassiek") << QChar(u'F') << fidezip << ruim << QString();
        QTest::newRow("FIDE Rapid") << QChar(u'Q') << fidezip << ruim << QString();
        QTest::newRow("FIDE Snel") << QChar(u'B') << fidezip << ruim << QString();
        QTest::newRow("the national list's archive")
            << QChar(u'F') << Zipbytes({{u"KLASSIEK.csv"_qs, "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n"}}) << ruim
            << u"het bestand is geen FIDE-lijst: de eerste regel is niet de kopregel van FIDE's lijst, die \"ID "
               "Number\" heeft vanaf teken 1"_qs;
        // The national download calls such a page no ZIP archive; here the text is judged by its
        // first line, so the reason is the same as in the row above.
        QTest::newRow("an HTML page") << QChar(u'F') << QByteArray("<html><body>Onderhoud</body></html>\r\n") << ruim
                                      << u"het bestand is geen FIDE-lijst: de eerste regel is niet de kopregel van "
                                         "FIDE's lijst, die \"ID Number\" heeft vanaf teken 1"_qs;
        // The headers of the ZIP alone take more than 100 bytes, so the bound is passed however
        // well the text compresses.
        QTest::newRow("more than FIDE's bound")
            << QChar(u'F') << fidezip << qint64(100)
            << QStringLiteral("de server stuurde meer dan %1; een ratinglijst is veel kleiner").arg(Grootte(100));
    }
    // The outcome on disk must be the same for each of the three kinds; only the name of the list
    // handed back depends on the choice.
    void fide()
    {
        QFETCH(QChar, soort);
        QFETCH(QByteArray, aangeboden);
        QFETCH(qint64, maxFidebytes);
        QFETCH(QString, reden);
        const QString adres = m_server.basis() + m_server.nieuweServermap() + u"/download/players_list.zip"_qs;
        // The server wants the path without its own address, so that part is cut off again.
        HULP(m_server.bied(adres.sliced(m_server.basis().size()), aangeboden));
        Downloadinstellingen fide = instellingen(m_server.basis());
        // All three kinds point to the same address, because one archive holds the ratings for all
        // of them.
        for (const Ratinglijstsoort s :
             {Ratinglijstsoort::FideKlassiek, Ratinglijstsoort::FideRapid, Ratinglijstsoort::FideSnel})
            fide.paden.insert(s, adres);
        fide.MaxFidebytes = maxFidebytes;
        QTemporaryDir programma;
        Mapinhoud oud = OudeLijsten();
        // Old FIDE lists without an archive, so a FIDE ZIP left in LIJSTEN after the download
        // would be an extra entry and fail the comparison.
        oud.insert({{u"LIJSTEN/FIDE-KLASSIEK.csv"_qs, "oud"},
                    {u"LIJSTEN/FIDE-RAPID.csv"_qs, "oud"},
                    {u"LIJSTEN/FIDE-SNEL.csv"_qs, "oud"}});
        HULP(Maak(programma.path(), oud));
        Mapinhoud verwacht = InhoudVan(programma.path());

        const Resultaat<Nieuwelijst> download = DownloadLedenlijst(soort, programma.filePath(u"LIJSTEN"_qs), fide);
        QCOMPARE(download.reden(), reden);
        if (download) {
            const QByteArray kop = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n";
            // The number of games stays empty, as the two semicolons after the rating show. The
            // three lists differ only in that rating: 2830, 2823 and 2886.
            verwacht.insert(u"LIJSTEN/FIDE-KLASSIEK.csv"_qs, kop + "1503014;Carlsen, Magnus;GM;NOR;2830;;1990;M\r\n");
            verwacht.insert(u"LIJSTEN/FIDE-RAPID.csv"_qs, kop + "1503014;Carlsen, Magnus;GM;NOR;2823;;1990;M\r\n");
            verwacht.insert(u"LIJSTEN/FIDE-SNEL.csv"_qs, kop + "1503014;Carlsen, Magnus;GM;NOR;2886;;1990;M\r\n");
            // The list of the kind that was asked for, though all three were written.
            QCOMPARE(download->bestandsnaam,
                     soort == u'F'       ? u"FIDE-KLASSIEK.csv"_qs
                         : soort == u'Q' ? u"FIDE-RAPID.csv"_qs
                                         : u"FIDE-SNEL.csv"_qs);
        }
        QCOMPARE(InhoudVan(programma.path()), verwacht);
    }

    void weigertSoort_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::newRow("no valid choice") << QChar(u'?');
        QTest::newRow("nothing chosen yet") << QChar();
    }
    void weigertSoort()
    {
        QFETCH(QChar, soort);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudeLijsten()));
        const Mapinhoud vooraf = InhoudVan(programma.path());
        const qsizetype eerder = m_server.verzoeken().size();

        // Refused before anything is sent: the server's count of requests must stay as it was,
        // besides the folder.
        QVERIFY(!DownloadLedenlijst(soort, programma.filePath(u"LIJSTEN"_qs), instellingen(m_server.basis())));

        QCOMPARE(InhoudVan(programma.path()), vooraf);
        QCOMPARE(m_server.verzoeken().size(), eerder);
    }

    // Tests the step below DownloadLedenlijst, which writes to a path it is given. The file
    // already there must survive a server that answers 503.
    void downloadFileLaatBestandStaanBijFout()
    {
        const QString servermap = m_server.nieuweServermap();
        // The file is really on offer, so the failure comes from the status in the address and not
        // from a missing file.
        HULP(m_server.bied(servermap + u"/lijst.zip"_qs, "nieuw"));
        QTemporaryDir doel;
        HULP(Maak(doel.path(), {{u"lijst.zip"_qs, "oud"}}));

        const QString adres = m_server.basis() + u"/status/503"_qs + servermap + u"/lijst.zip"_qs;
        QVERIFY(!DownloadFile(adres, doel.filePath(u"lijst.zip"_qs), instellingen(m_server.basis())));

        QCOMPARE(InhoudVan(doel.path()), (Mapinhoud{{u"lijst.zip"_qs, "oud"}}));
    }

    // What the progress callback throws stops the download inside curl's C
    // code, and its reason reaches the director; the old file stays.
    void voortgangGooit_data()
    {
        QTest::addColumn<bool>("standaard"); // a std::exception, or anything else
        QTest::addColumn<QString>("reden");
        // The text of the exception is added to the reason.
        QTest::newRow("std::exception") << true << u"het downloaden is afgebroken: de teller is stuk"_qs;
        // An int carries no text, so the reason can only say that the fault is unknown; it must
        // still end as a failed download and not as a crash.
        QTest::newRow("anything else") << false << u"het downloaden is afgebroken door een onbekende fout"_qs;
    }
    void voortgangGooit()
    {
        QFETCH(bool, standaard);
        QFETCH(QString, reden);
        const QString servermap = m_server.nieuweServermap();
        HULP(m_server.bied(servermap + u"/lijst.zip"_qs, "nieuw"));
        QTemporaryDir doel;
        HULP(Maak(doel.path(), {{u"lijst.zip"_qs, "oud"}}));

        // The return type is written out because the body only throws: it would otherwise be taken
        // as void, which does not fit a callback that answers yes or no.
        const Voortgang voortgang = [standaard](qint64, qint64) -> bool {
            if (standaard)
                throw std::runtime_error("de teller is stuk");
            // Not derived from std::exception, so only a handler for everything catches it.
            throw 7;
        };
        const Resultaat<void> gedownload =
            DownloadFile(m_server.basis() + servermap + u"/lijst.zip"_qs, doel.filePath(u"lijst.zip"_qs),
                         instellingen(m_server.basis()), voortgang);
        // That this line is reached at all shows that the exception did not escape from
        // DownloadFile.
        QCOMPARE(gedownload.reden(), reden);
        QCOMPARE(InhoudVan(doel.path()), (Mapinhoud{{u"lijst.zip"_qs, "oud"}}));
    }
};

QTEST_GUILESS_MAIN(TstRatinglijstdownload)
#include "tst_ratinglijstdownload.moc"
