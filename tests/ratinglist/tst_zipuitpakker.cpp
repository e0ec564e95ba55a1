// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Schijfgrenzen.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Zipuitpakker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A damaged copy: one byte of a stored member's data changed, so only the CRC can tell.
QByteArray MetFouteCrc(QByteArray zip, const QByteArray &inhoud)
{
    const qsizetype plek = zip.indexOf(inhoud);
    if (plek >= 0)
        zip[plek] = static_cast<char>(zip[plek] ^ 0x20);
    return zip;
}

// Small bounds, so that the tests need no large archives to pass them.
constexpr Uitpakgrenzen Klein{5, 1000, 400, 100, 10};

} // namespace

Q_DECLARE_METATYPE(Uitpakgrenzen)
Q_DECLARE_METATYPE(Testlid)

class TstZipuitpakker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The target is "doel" inside a work folder; vooraf and na describe that
    // whole work folder, so a member that climbs out of "doel", or a work file
    // left behind, shows up there. A failure leaves the folder as it was.
    void uitpakken_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<Mapinhoud>("vooraf");
        QTest::addColumn<Uitpakgrenzen>("grenzen");
        QTest::addColumn<Mapinhoud>("na");
        QTest::addColumn<QString>("reden"); // empty: unpacked

        const Mapinhoud leeg{{u"doel/"_qs, {}}};
        const QByteArray geldig =
            Zipbytes({{u"a.txt"_qs, "aaaa aaaa aaaa"}, {u"sub/b.txt"_qs, "b", Testlid::Opgeslagen}});
        const Mapinhoud geldigUitgepakt{{u"doel/"_qs, {}},
                                        {u"doel/a.txt"_qs, "aaaa aaaa aaaa"},
                                        {u"doel/sub/"_qs, {}},
                                        {u"doel/sub/b.txt"_qs, "b"}};

        QTest::newRow("deflate and stored, member in a sub-folder")
            << geldig << leeg << Websitegrenzen << geldigUitgepakt << QString();
        QTest::newRow("missing target folders are made")
            << geldig << Mapinhoud{} << Websitegrenzen << geldigUitgepakt << QString();
        QTest::newRow("folder entries make folders")
            << Zipbytes({{u"leeg/"_qs, {}, Testlid::Map}, {u"x/y/"_qs, {}, Testlid::Map}}) << leeg << Websitegrenzen
            << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/leeg/"_qs, {}}, {u"doel/x/"_qs, {}}, {u"doel/x/y/"_qs, {}}}
            << QString();
        QTest::newRow("backslash separates folders")
            << Zipbytes({{u"sub\\b.txt"_qs, "b"}}) << leeg << Websitegrenzen
            << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/sub/"_qs, {}}, {u"doel/sub/b.txt"_qs, "b"}} << QString();
        QTest::newRow("existing file replaced, others kept")
            << Zipbytes({{u"a.txt"_qs, "nieuw"}}) << Mapinhoud{{u"doel/a.txt"_qs, "oud"}, {u"doel/c.txt"_qs, "blijft"}}
            << Websitegrenzen << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/a.txt"_qs, "nieuw"}, {u"doel/c.txt"_qs, "blijft"}}
            << QString();

        // Names are checked before anything is written, so the harmless
        // member in front of the bad one is not written either.
        const QStringList onveilig{
            u"../ontsnapt.txt"_qs, u"sub/../../ontsnapt.txt"_qs, u"..\\ontsnapt.txt"_qs, u"/ontsnapt.txt"_qs,
            u"\\ontsnapt.txt"_qs,  u"C:ontsnapt.txt"_qs,         u"C:/ontsnapt.txt"_qs,  u"."_qs};
        for (const QString &naam : onveilig) {
            QTest::addRow("unsafe member %s", qPrintable(naam))
                << Zipbytes({{u"a.txt"_qs, "a"}, {naam, "x"}}) << leeg << Websitegrenzen << leeg
                << QStringLiteral("het bestand \"%1\" in het ZIP-bestand heeft een pad buiten de doelmap").arg(naam);
        }
        // Names Windows cannot hold are refused everywhere, never written under
        // another name; the step Windows refuses is named.
        const QList<std::pair<QString, QString>> windowsnamen{
            {u"NUL.htm"_qs, u"NUL.htm"_qs},   {u"sub/con"_qs, u"con"_qs},       {u"Aux.txt"_qs, u"Aux.txt"_qs},
            {u"COM1.htm"_qs, u"COM1.htm"_qs}, {u"lpt9/x.htm"_qs, u"lpt9"_qs},   {u"a."_qs, u"a."_qs},
            {u"map /x.htm"_qs, u"map "_qs},   {u"vraag?.htm"_qs, u"vraag?.htm"_qs}, {u"a<b>.htm"_qs, u"a<b>.htm"_qs},
            {u"a|b"_qs, u"a|b"_qs},           {u"a*.htm"_qs, u"a*.htm"_qs},     {u"tab\t.htm"_qs, u"tab\t.htm"_qs}};
        for (const auto &[naam, stap] : windowsnamen) {
            QTest::addRow("name Windows refuses: %s", qPrintable(naam))
                << Zipbytes({{u"a.txt"_qs, "a"}, {naam, "x"}}) << leeg << Websitegrenzen << leeg
                << QStringLiteral("het bestand \"%1\" in het ZIP-bestand heeft een naam die Windows niet toestaat "
                                  "(\"%2\")")
                       .arg(naam, stap);
        }
        QTest::newRow("names Windows allows beside its device names")
            << Zipbytes({{u"CONSOLE.htm"_qs, "c"}, {u"NULL/com10.txt"_qs, "n"}}) << leeg << Websitegrenzen
            << Mapinhoud{{u"doel/"_qs, {}},
                         {u"doel/CONSOLE.htm"_qs, "c"},
                         {u"doel/NULL/"_qs, {}},
                         {u"doel/NULL/com10.txt"_qs, "n"}}
            << QString();
        QTest::newRow("member in a folder named like the unpacking's own")
            << Zipbytes({{u"a.txt"_qs, "a"}, {u".uitpakken-AbCdEf/x.htm"_qs, "x"}}) << leeg << Websitegrenzen << leeg
            << u"het bestand \".uitpakken-AbCdEf/x.htm\" in het ZIP-bestand draagt de naam van de werkmap van het "
               "uitpakken"_qs;
        QTest::newRow("link member") << Zipbytes(
            {{u"a.txt"_qs, "a"}, {u"link"_qs, "../ontsnapt.txt", Testlid::Koppeling}})
                                     << leeg << Websitegrenzen << leeg
                                     << u"het bestand \"link\" in het ZIP-bestand is een koppeling"_qs;

        QTest::newRow("plain text") << QByteArray("gewone tekst\r\n") << leeg << Websitegrenzen << leeg
                                    << u"het bestand is geen ZIP-archief"_qs;
        // Self-extracting archives and some mail programs leave bytes behind the
        // end record; a ZIP reader looks for that record from the end.
        QByteArray ruis(777, Qt::Uninitialized);
        QRandomGenerator toeval(7);
        for (char &b : ruis)
            b = char(toeval.bounded(256));
        QTest::newRow("bytes after the end-of-central-directory record")
            << geldig + ruis << leeg << Websitegrenzen << geldigUitgepakt << QString();
        QTest::newRow("no end-of-central-directory record")
            << geldig.chopped(22) << leeg << Websitegrenzen << leeg << u"het bestand is geen ZIP-archief"_qs;
        const QByteArray inhoud = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const Mapinhoud oud{{u"doel/"_qs, {}}, {u"doel/a.txt"_qs, "oud"}};
        QTest::newRow("damaged member keeps the old file")
            << MetFouteCrc(Zipbytes({{u"a.txt"_qs, inhoud, Testlid::Opgeslagen}}), inhoud) << oud << Websitegrenzen
            << oud << u"het bestand \"a.txt\" in het ZIP-bestand is beschadigd (CRC error)"_qs;
        // All or nothing: the good members before a damaged one are not put in place either.
        QTest::newRow("damaged last member: nothing written")
            << MetFouteCrc(
                   Zipbytes(
                       {{u"b.txt"_qs, "bbb"}, {u"sub/c.txt"_qs, "ccc"}, {u"a.txt"_qs, inhoud, Testlid::Opgeslagen}}),
                   inhoud)
            << oud << Websitegrenzen << oud << u"het bestand \"a.txt\" in het ZIP-bestand is beschadigd (CRC error)"_qs;
        const Mapinhoud mapInDeWeg{{u"doel/"_qs, {}}, {u"doel/a.txt/"_qs, {}}, {u"doel/a.txt/blijft"_qs, "x"}};
        QTest::newRow("file where a folder stands")
            << Zipbytes({{u"b.txt"_qs, "b"}, {u"a.txt"_qs, "a"}}) << mapInDeWeg << Websitegrenzen << mapInDeWeg
            << u"op de plaats van \"%1\" staat een map"_qs;

        // The bounds, checked from the central directory before anything is written.
        QTest::newRow("more members than allowed")
            << Zipbytes(
                   {{u"1"_qs, "1"}, {u"2"_qs, "2"}, {u"3"_qs, "3"}, {u"4"_qs, "4"}, {u"5"_qs, "5"}, {u"6"_qs, "6"}})
            << leeg << Klein << leeg << u"het ZIP-bestand bevat meer dan 5 bestanden"_qs;
        QTest::newRow("member larger than allowed")
            << Zipbytes({{u"a.txt"_qs, QByteArray(401, 'a'), Testlid::Opgeslagen}}) << leeg << Klein << leeg
            << u"het bestand \"a.txt\" in het ZIP-bestand is groter dan 400 bytes"_qs;
        QTest::newRow("members larger than allowed together")
            << Zipbytes({{u"a.txt"_qs, QByteArray(400, 'a'), Testlid::Opgeslagen},
                         {u"b.txt"_qs, QByteArray(400, 'b'), Testlid::Opgeslagen},
                         {u"c.txt"_qs, QByteArray(400, 'c'), Testlid::Opgeslagen}})
            << leeg << Klein << leeg << u"de bestanden in het ZIP-bestand zijn samen groter dan 1000 bytes"_qs;
        QTest::newRow("member packed far too well")
            << Zipbytes({{u"nullen"_qs, QByteArray(300, '\0')}}) << leeg << Klein << leeg
            << u"het bestand \"nullen\" in het ZIP-bestand is meer dan 10 keer zo sterk ingepakt als gewone bestanden"_qs;
        // The central directory claims enough packed bytes; the member takes far fewer.
        QTest::newRow("member packed far too well, a larger packed size claimed")
            << MetOpgegevenGepakteGrootte(Zipbytes({{u"nullen"_qs, QByteArray(300, '\0')}}), 40) << oud << Klein << oud
            << u"het bestand \"nullen\" in het ZIP-bestand is meer dan 10 keer zo sterk ingepakt als gewone bestanden"_qs;
        QTest::newRow("a larger packed size claimed, within the bound")
            << MetOpgegevenGepakteGrootte(Zipbytes({{u"a.txt"_qs, "aaaa aaaa aaaa"}}), 40) << leeg << Websitegrenzen
            << Mapinhoud{{u"doel/"_qs, {}}, {u"doel/a.txt"_qs, "aaaa aaaa aaaa"}} << QString();
        // A gigabyte declared in a small archive: refused before a byte is unpacked.
        const QByteArray pagina = Zipbytes({{u"C1R1Uitslagen.htm"_qs, "<html>"}});
        QTest::newRow("a gigabyte declared")
            << MetOpgegevenGrootte(pagina, 1u << 30) << leeg << Websitegrenzen << leeg
            << u"het bestand \"C1R1Uitslagen.htm\" in het ZIP-bestand is groter dan 64 MB"_qs;
        // More bytes than declared: stopped as soon as they pass the declared size.
        QTest::newRow("more bytes than declared")
            << MetOpgegevenGrootte(Zipbytes({{u"a.txt"_qs, QByteArray(300, 'x')}}), 10) << oud << Websitegrenzen << oud
            << u"het bestand \"a.txt\" in het ZIP-bestand bevat meer dan de 10 bytes die het archief opgeeft"_qs;
        QList<Testlid> veel;
        for (int k = 0; k <= Websitegrenzen.maxLeden; ++k)
            veel.append({QString::number(k), {}, Testlid::Opgeslagen});
        QTest::newRow("ten thousand and one tiny members")
            << Zipbytes(veel) << leeg << Websitegrenzen << leeg << u"het ZIP-bestand bevat meer dan 10000 bestanden"_qs;
        // Refused by the end record's count, before the central directory is read.
        QTest::newRow("ten thousand and one members counted by the end record")
            << MetOpgegevenLedental(geldig, 10001, false) << leeg << Websitegrenzen << leeg
            << u"het ZIP-bestand bevat meer dan 10000 bestanden"_qs;
        QTest::newRow("a million members counted by the Zip64 end record")
            << MetOpgegevenLedental(geldig, 1'000'000, true) << leeg << Websitegrenzen << leeg
            << u"het ZIP-bestand bevat meer dan 10000 bestanden"_qs;
        QTest::newRow("a Zip64 end record within the bound")
            << MetOpgegevenLedental(geldig, 2, true) << leeg << Websitegrenzen << geldigUitgepakt << QString();
        // A file and a folder of one name: the member is named, not the work folder.
        QTest::newRow("a file and a folder entry of one name")
            << Zipbytes({{u"x"_qs, "a"}, {u"x/"_qs, {}, Testlid::Map}}) << leeg << Websitegrenzen << leeg
            << u"het bestand \"x\" in het ZIP-bestand staat er ook als map in"_qs;
        QTest::newRow("a file and a member below it")
            << Zipbytes({{u"x/y.htm"_qs, "y"}, {u"x"_qs, "a"}}) << leeg << Websitegrenzen << leeg
            << u"het bestand \"x\" in het ZIP-bestand staat er ook als map in"_qs;
    }
    void uitpakken()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(Mapinhoud, vooraf);
        QFETCH(Uitpakgrenzen, grenzen);
        QFETCH(Mapinhoud, na);
        QFETCH(QString, reden);

        QTemporaryDir archiefmap;
        QTemporaryDir werk;
        HULP(Maak(archiefmap.path(), {{u"test.zip"_qs, bestand}}));
        HULP(Maak(werk.path(), vooraf));

        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(archiefmap.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), grenzen);
        if (reden.contains(u"%1"))
            reden = reden.arg(QDir::toNativeSeparators(werk.filePath(u"doel/a.txt"_qs)));
        QCOMPARE(uitgepakt ? QString() : uitgepakt.reden(), reden);
        QCOMPARE(InhoudVan(werk.path()), na);
    }

    // A page that another program holds open (Windows) cannot move aside:
    // the unpack is undone and DATA stays as it was, the page named.
    void doelVastgehouden()
    {
        QTemporaryDir archiefmap;
        QTemporaryDir werk;
        HULP(Maak(archiefmap.path(), {{u"test.zip"_qs, Zipbytes({{u"a.txt"_qs, "nieuw"}, {u"b.txt"_qs, "nieuw"}})}}));
        HULP(Maak(werk.path(), {{u"doel/a.txt"_qs, "oud"}, {u"doel/b.txt"_qs, "oud"}}));
        const Mapinhoud vooraf = InhoudVan(werk.path());
        Resultaat<Uitgepakt> uitgepakt = Mislukt({});
        {
            const Vastgehouden open(werk.filePath(u"doel/b.txt"_qs));
            if (!open.aanwezig())
                QSKIP(qPrintable(u"no file held open: "_qs + open.reden()));
            uitgepakt = UnzipFile(archiefmap.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen);
        }
        QVERIFY(!uitgepakt);
        QVERIFY2(uitgepakt.reden().contains(u"een ander programma heeft"), qPrintable(uitgepakt.reden()));
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }

    // A member that meets a full disk halfway: the target stays as it was.
    void geenRuimte()
    {
        ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens);
        QTemporaryDir archiefmap;
        QTemporaryDir werk;
        HULP(Maak(archiefmap.path(),
                  {{u"test.zip"_qs,
                    Zipbytes({{u"a.txt"_qs, "klein"}, {u"b.txt"_qs, QByteArray(5000, 'b'), Testlid::Opgeslagen}})}}));
        HULP(Maak(werk.path(), {{u"doel/a.txt"_qs, "oud"}}));
        const Mapinhoud vooraf = InhoudVan(werk.path());

        Resultaat<Uitgepakt> uitgepakt = Mislukt({});
        {
            const Bestandsgrens grens(1000);
            uitgepakt = UnzipFile(archiefmap.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen);
        }
        QVERIFY(!uitgepakt);
        QVERIFY2(uitgepakt.reden().endsWith(u"niet schrijven: het schrijven is mislukt (File too large)"),
                 qPrintable(uitgepakt.reden()));
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }

    // DATA on another disk than the folder around it (a USB stick, through a
    // link or mounted there): the unpacking works on DATA's own disk, so a disk
    // too full for the new pages fails before any old page is touched.
    void volleAndereSchijf_data()
    {
        QTest::addColumn<bool>("koppeling");
        QTest::newRow("DATA links to the disk") << true;
        QTest::newRow("DATA is where the disk is mounted") << false;
    }
    void volleAndereSchijf()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(bool, koppeling);
        QTemporaryDir werk;
        const QString data = werk.filePath(u"DATA"_qs);
        QVERIFY(QDir().mkpath(koppeling ? werk.filePath(u"schijf"_qs) : data));
        Kleineschijf schijf(256 * 1024, koppeling ? werk.filePath(u"schijf"_qs) : data);
        if (!schijf.aanwezig())
            QSKIP(qPrintable(u"no small disk to fill: "_qs + schijf.reden()));
        if (koppeling)
            QVERIFY(QFile::link(schijf.pad(), data));
        const QByteArray oud(8 * 1024, 'o');
        HULP(Maak(data, {{u"a.htm"_qs, oud}, {u"b.htm"_qs, "oud b"}}));
        // The old page moved aside frees 8 KiB; 72 KiB then just fails to fit
        // beside the filling, in its last 8 KiB.
        HULP(schijf.vulTot(56 * 1024));
        HULP(Maak(
            werk.filePath(u"archief"_qs),
            {{u"paginas.zip"_qs,
              Zipbytes({{u"a.htm"_qs, QByteArray(72 * 1024, 'n'), Testlid::Opgeslagen}, {u"b.htm"_qs, "nieuw b"}})}}));
        const Mapinhoud vooraf = InhoudVan(werk.path());

        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(werk.filePath(u"archief/paginas.zip"_qs), data, Websitegrenzen);
        QCOMPARE(uitgepakt.reden(),
                 QStringLiteral("kan \"%1\" niet schrijven: de schijf is vol (No space left on device)")
                     .arg(QDir::toNativeSeparators(data + u"/a.htm"_qs)));
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }

    // A folder below DATA on yet another disk cannot take its page by a
    // rename; the page is not copied over either: the whole unpacking fails
    // and every page already moved goes back.
    void doelOpDerdeSchijf()
    {
        QTemporaryDir werk;
        const QString data = werk.filePath(u"DATA"_qs);
        QVERIFY(QDir().mkpath(data));
        Kleineschijf schijf(1024 * 1024, data);
        if (!schijf.aanwezig())
            QSKIP(qPrintable(u"no small disk to mount: "_qs + schijf.reden()));
        QVERIFY(QDir().mkpath(data + u"/sub"_qs));
        Kleineschijf derde(1024 * 1024, data + u"/sub"_qs);
        QVERIFY2(derde.aanwezig(), qPrintable(derde.reden()));
        HULP(Maak(data, {{u"a.htm"_qs, "oud a"}, {u"sub/b.htm"_qs, "oud b"}, {u"z.htm"_qs, "oud z"}}));
        HULP(Maak(werk.filePath(u"archief"_qs),
                  {{u"paginas.zip"_qs,
                    Zipbytes({{u"a.htm"_qs, "nieuw a"}, {u"sub/b.htm"_qs, "nieuw b"}, {u"z.htm"_qs, "nieuw z"}})}}));
        const Mapinhoud vooraf = InhoudVan(werk.path());

        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(werk.filePath(u"archief/paginas.zip"_qs), data, Websitegrenzen);
        // The old page cannot even be moved aside into the work folder.
        const QString verwacht =
            QStringLiteral("\"%1\" kan niet worden vervangen: de map \"%2/.uitpakken-")
                .arg(QDir::toNativeSeparators(data + u"/sub/b.htm"_qs), QDir::toNativeSeparators(data));
        const QString andereSchijf = QStringLiteral("ligt op een andere schijf dan de map \"%1\"")
                                         .arg(QDir::toNativeSeparators(data + u"/sub"_qs));
        QVERIFY2(uitgepakt.reden().contains(andereSchijf), qPrintable(uitgepakt.reden()));
        QVERIFY2(uitgepakt.reden().startsWith(verwacht), qPrintable(uitgepakt.reden()));
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }

    // Told before the first member and after each; a false cancels, and a
    // cancel leaves the target as it was. Meanwhile the members stand in one
    // hidden work folder inside the target, on its own disk, and nowhere else.
    void voortgang_data()
    {
        QTest::addColumn<int>("afbrekenBij"); // members written when it says false; -1: never
        QTest::newRow("to the end") << -1;
        QTest::newRow("cancelled before the first member") << 0;
        QTest::newRow("cancelled after the second") << 2;
        QTest::newRow("cancelled after the last") << 3;
    }
    void voortgang()
    {
        QFETCH(int, afbrekenBij);
        QTemporaryDir werk;
        const QString doel = werk.filePath(u"doel"_qs);
        HULP(Maak(werk.path(),
                  {{u"doel/a.htm"_qs, "oud a"},
                   {u"doel/c.htm"_qs, "oud c"},
                   {u"test.zip"_qs,
                    Zipbytes({{u"a.htm"_qs, "nieuw a"}, {u"sub/b.htm"_qs, "nieuw b"}, {u"c.htm"_qs, "nieuw c"}})}}));
        const Mapinhoud vooraf = InhoudVan(werk.path());

        QList<QPair<qint64, qint64>> gemeld;
        QList<QStringList> nieuwIedereKeer; // what stood that was not there before, at each call: folders only
        const auto melding = [&](qint64 gedaan, qint64 totaal) {
            gemeld.append({gedaan, totaal});
            const Mapinhoud nu = InhoudVan(werk.path());
            QStringList nieuw;
            for (auto it = nu.cbegin(); it != nu.cend(); ++it) {
                if (!vooraf.contains(it.key()) && it.key().endsWith(u'/') && it.key().count(u'/') <= 2)
                    nieuw.append(it.key());
            }
            nieuwIedereKeer.append(nieuw);
            return gedaan != afbrekenBij;
        };
        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(werk.filePath(u"test.zip"_qs), doel, Websitegrenzen, {}, melding);

        QList<QPair<qint64, qint64>> verwacht;
        for (qint64 k = 0; k <= (afbrekenBij < 0 ? 3 : afbrekenBij); ++k)
            verwacht.append({k, 3});
        QCOMPARE(gemeld, verwacht);
        const QRegularExpression werkmapnaam(u"^doel/\\.uitpakken-[A-Za-z]{6}/$"_qs);
        for (const QStringList &nieuw : std::as_const(nieuwIedereKeer))
            QVERIFY2(nieuw.size() == 1 && werkmapnaam.match(nieuw.front()).hasMatch(), qPrintable(nieuw.join(u", ")));
        QCOMPARE(uitgepakt.afgebroken(), afbrekenBij >= 0);
        if (afbrekenBij >= 0) {
            QCOMPARE(uitgepakt.reden(), u"het uitpakken is afgebroken"_qs);
            QCOMPARE(InhoudVan(werk.path()), vooraf);
            return;
        }
        QVERIFY2(uitgepakt, qPrintable(uitgepakt.reden()));
        Mapinhoud na = vooraf;
        na.insert(Mapinhoud{{u"doel/a.htm"_qs, "nieuw a"},
                            {u"doel/sub/"_qs, {}},
                            {u"doel/sub/b.htm"_qs, "nieuw b"},
                            {u"doel/c.htm"_qs, "nieuw c"}});
        QCOMPARE(InhoudVan(werk.path()), na);
    }

    // Members packed with Deflate64 (made by 7-Zip) come out whole, checked
    // against their CRC and size; a stored member may stand beside them.
    void deflate64_data()
    {
        QTest::addColumn<QList<Testlid>>("leden");
        QByteArray herhaald;
        while (herhaald.size() < 200 * 1024)
            herhaald += "001    1      De Wit, Jan                       1843 NED 7012345     1971        0.0    "
                + QByteArray::number(herhaald.size()) + "\r\n";
        QByteArray blok(40 * 1024, Qt::Uninitialized); // repeated 50 KiB on: only Deflate64 reaches that far back
        for (qsizetype i = 0; i < blok.size(); ++i)
            blok[i] = char('a' + (i * 7919 + i / 13) % 26);
        QTest::newRow("a few bytes") << QList<Testlid>{{u"a.txt"_qs, "De Wit, Jan;1843"}};
        QTest::newRow("200 KiB of repeated text") << QList<Testlid>{{u"KLASSIEK.csv"_qs, herhaald}};
        QTest::newRow("text repeated beyond 32 KiB")
            << QList<Testlid>{{u"ver.txt"_qs, blok + QByteArray(10000, '-') + blok}};
        QTest::newRow("stored member beside a Deflate64 one") << QList<Testlid>{
            {u"C1R1Uitslagen.htm"_qs, herhaald.left(70000)}, {u"leesmij.txt"_qs, "opgeslagen", Testlid::Opgeslagen}};
    }
    void deflate64()
    {
        ALLEEN_OP_LINUX(Waarom::Geen7zz);
        QFETCH(QList<Testlid>, leden);
        QTemporaryDir werk;
        HULP(Maak(werk.path(), {{u"test.zip"_qs, Zipbytes7zz(leden)}}));
        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(werk.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen);
        QVERIFY2(uitgepakt, qPrintable(uitgepakt.reden()));
        Mapinhoud verwacht{{u"doel/"_qs, {}}, {u"test.zip"_qs, InhoudVanBestand(werk.filePath(u"test.zip"_qs))}};
        for (const Testlid &lid : leden)
            verwacht.insert(u"doel/"_qs + lid.naam, lid.inhoud);
        QCOMPARE(InhoudVan(werk.path()), verwacht);
    }

    // A Deflate64 member whose bytes do not match its declared CRC fails, and nothing is written.
    void deflate64FouteCrc()
    {
        ALLEEN_OP_LINUX(Waarom::Geen7zz);
        QTemporaryDir werk;
        QByteArray zip;
        HULP(zip = Zipbytes7zz({{u"b.txt"_qs, QByteArray(5000, 'b')}, {u"a.txt"_qs, QByteArray(3000, 'a') + "z"}}));
        zip = MetAndereCrc(zip, u"a.txt"_qs);
        HULP(Maak(werk.path(), {{u"test.zip"_qs, zip}, {u"doel/a.txt"_qs, "oud"}}));
        const Mapinhoud vooraf = InhoudVan(werk.path());
        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(werk.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen);
        QCOMPARE(uitgepakt.reden(), u"het bestand \"a.txt\" in het ZIP-bestand is beschadigd (CRC error)"_qs);
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }

    void ontbrekendArchief()
    {
        QTemporaryDir werk;
        const QString pad = werk.filePath(u"bestaat-niet.zip"_qs);
        const Resultaat<Uitgepakt> uitgepakt = UnzipFile(pad, werk.filePath(u"doel"_qs), Websitegrenzen);
        QCOMPARE(uitgepakt.reden(),
                 QStringLiteral("het bestand \"%1\" bestaat niet").arg(QDir::toNativeSeparators(pad)));
        QCOMPARE(InhoudVan(werk.path()), Mapinhoud{});
    }

    // Only the chosen members are unpacked; the others are named.
    void keuze()
    {
        QTemporaryDir werk;
        HULP(Maak(werk.path(),
                  {{u"test.zip"_qs, Zipbytes({{u"Rapport.txt"_qs, "nieuw"}, {u"C1Index.htm"_qs, "i"}})},
                   {u"doel/Rapport.txt"_qs, "mijn rapport"}}));
        const auto nietHetRapport = [](const QStringList &stappen, bool) {
            return stappen != QStringList{u"Rapport.txt"_qs};
        };
        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(werk.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen, nietHetRapport);
        QVERIFY(uitgepakt);
        QCOMPARE(uitgepakt->bestanden, QStringList{u"C1Index.htm"_qs});
        QCOMPARE(uitgepakt->overgeslagen, QStringList{u"Rapport.txt"_qs});
        QCOMPARE(InhoudVanBestand(werk.filePath(u"doel/Rapport.txt"_qs)), QByteArray("mijn rapport"));
    }

    void wijzigingstijdVanHetLid()
    {
        // An even second: the archive keeps times in two-second steps.
        const QDateTime tijd(QDate(2023, 11, 5), QTime(14, 30, 12));
        QTemporaryDir werk;
        HULP(Maak(werk.path(),
                  {{u"test.zip"_qs, Zipbytes({{u"a.txt"_qs, "a", Testlid::Ingepakt, tijd.toSecsSinceEpoch()}})}}));

        QVERIFY(UnzipFile(werk.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen));
        QCOMPARE(QFileInfo(werk.filePath(u"doel/a.txt"_qs)).lastModified(), tijd);
    }

    // A link already standing in the target folder must not carry a member
    // to where it points.
    void schrijftNietDoorKoppeling_data()
    {
        QTest::addColumn<QString>("koppeling");
        QTest::addColumn<QString>("wijstNaar");
        QTest::addColumn<QString>("lid");
        QTest::newRow("link as folder") << u"doel/sub"_qs << u"buiten"_qs << u"sub/a.txt"_qs;
        QTest::newRow("link as file") << u"doel/a.txt"_qs << u"buiten/a.txt"_qs << u"a.txt"_qs;
    }
    void schrijftNietDoorKoppeling()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, koppeling);
        QFETCH(QString, wijstNaar);
        QFETCH(QString, lid);

        QTemporaryDir archiefmap;
        QTemporaryDir werk;
        HULP(Maak(archiefmap.path(), {{u"test.zip"_qs, Zipbytes({{lid, "nieuw"}})}}));
        HULP(Maak(werk.path(), {{u"doel/"_qs, {}}, {u"buiten/a.txt"_qs, "oud"}}));
        QVERIFY(QFile::link(werk.filePath(wijstNaar), werk.filePath(koppeling)));
        const Mapinhoud vooraf = InhoudVan(werk.path());

        const Resultaat<Uitgepakt> uitgepakt =
            UnzipFile(archiefmap.filePath(u"test.zip"_qs), werk.filePath(u"doel"_qs), Websitegrenzen);
        QCOMPARE(uitgepakt.reden(),
                 QStringLiteral("het bestand \"%1\" in het ZIP-bestand zou via een koppeling buiten de doelmap komen")
                     .arg(lid));
        QCOMPARE(InhoudVan(werk.path()), vooraf);
    }
};

QTEST_GUILESS_MAIN(TstZipuitpakker)
#include "tst_zipuitpakker.moc"
