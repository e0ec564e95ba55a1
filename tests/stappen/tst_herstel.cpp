// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a crash or a kill leaves in the working folders is put right at the
// next start: a replacement stopped halfway is finished or undone from its
// journal, the leftovers go, and nothing else is touched.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Lijstimport.h"
#include "stappen/Websitestappen.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsvervanging.h"
#include "text/Verplaatsing.h"
#include "text/Vervangjournaal.h"
#include "text/Vervangmap.h"
#include "werkmap/Herstel.h"
#include "werkmap/Herstelmeldingen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Teruggedraaid =
    u"Een onderbroken uitpakactie is teruggedraaid; de vorige bestanden staan weer op hun plaats."_qs;
const QString Afgemaakt = u"Een onderbroken uitpakactie is afgemaakt; de uitgepakte bestanden staan op hun plaats."_qs;

const QByteArray Lijst = "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n8123456;Bos, Els;;NED;987;14;2009;V\r\n";

// The pages before step 3, with the report, and the archive step 3 unpacks:
// a.htm and c.htm replace old ones, sub/b.htm comes in a new folder.
const Mapinhoud OudePaginas{{u"DATA/"_qs, {}},
                            {u"DATA/a.htm"_qs, "oud a"},
                            {u"DATA/c.htm"_qs, "oud c"},
                            {u"DATA/Rapport.txt"_qs, "rapport"},
                            {u"LIJSTEN/"_qs, {}}};
const Mapinhoud NieuwePaginas{
    {u"DATA/"_qs, {}},     {u"DATA/a.htm"_qs, "nieuw a"},     {u"DATA/c.htm"_qs, "nieuw c"},
    {u"DATA/sub/"_qs, {}}, {u"DATA/sub/b.htm"_qs, "nieuw b"}, {u"DATA/Rapport.txt"_qs, "rapport"},
    {u"LIJSTEN/"_qs, {}}};

const Mapinhoud OudeLijsten{{u"DATA/"_qs, {}},
                            {u"LIJSTEN/"_qs, {}},
                            {u"LIJSTEN/KLASSIEK.csv"_qs, "oude lijst"},
                            {u"LIJSTEN/KLASSIEK.zip"_qs, "oud archief"},
                            {u"LIJSTEN/RAPID.csv"_qs, "rapid"}};

// The work folder of that name directly in map; empty when there is none.
QString Werkmap(const QString &map, const QString &voorvoegsel)
{
    const QStringList namen = QDir(map).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    const QRegularExpression patroon(u"^"_qs + QRegularExpression::escape(voorvoegsel) + u"[A-Za-z]{6}$"_qs);
    for (const QString &naam : namen) {
        if (patroon.match(naam).hasMatch())
            return QDir(map).filePath(naam);
    }
    return {};
}

// A start as the window completes it: what it put right is shown, and so forgotten.
Meldingen HerstelEnToon(const QString &programDir)
{
    const Meldingen meldingen = HerstelWerkmappen(programDir);
    VergeetHerstelmeldingen(programDir);
    return meldingen;
}

} // namespace

class TstHerstel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_archieven;

    // Step 3 with the pages' archive, stopped after stappen steps as by a crash.
    static void PakOnderbrokenUit(const QString &programDir, const QString &zip, int stappen)
    {
        Programmatoestand t;
        t.ProgramDir = programDir;
        OnderbreekVervangingenNa(stappen);
        const Meldingen meldingen = PakWebsitebestandenUit(t, zip);
        OnderbreekVervangingenNa(-1);
        if (meldingen.value(0).tekst != u"FOUT: het ZIP-bestand kan niet in de map DATA worden uitgepakt")
            Faal(u"the unpacking was not stopped"_qs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Maak(m_archieven.path(),
             {{u"paginas.zip"_qs,
               Zipbytes({{u"a.htm"_qs, "nieuw a"}, {u"sub/b.htm"_qs, "nieuw b"}, {u"c.htm"_qs, "nieuw c"}})},
              {u"lijst.zip"_qs, Zipbytes({{u"KLASSIEK.csv"_qs, Lijst}})}});
    }

    // Step 3 moves a.htm aside and in, b.htm in, c.htm aside and in, and then
    // drops its journal: a crash before any of those six steps.
    void uitpakken_data()
    {
        QTest::addColumn<int>("stappen");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<Mapinhoud>("na");
        QTest::newRow("journal written, nothing moved") << 0 << Teruggedraaid << OudePaginas;
        QTest::newRow("an old page aside, its place empty") << 1 << Teruggedraaid << OudePaginas;
        QTest::newRow("a new page in") << 2 << Teruggedraaid << OudePaginas;
        QTest::newRow("a new page in a new folder") << 3 << Teruggedraaid << OudePaginas;
        QTest::newRow("the second old page aside") << 4 << Teruggedraaid << OudePaginas;
        QTest::newRow("all in, the journal not yet gone") << 5 << Afgemaakt << NieuwePaginas;
    }
    void uitpakken()
    {
        QFETCH(int, stappen);
        QFETCH(QString, zin);
        QFETCH(Mapinhoud, na);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(PakOnderbrokenUit(programma.path(), m_archieven.filePath(u"paginas.zip"_qs), stappen));
        QVERIFY(!Werkmap(programma.filePath(u"DATA"_qs), u".uitpakken-"_qs).isEmpty());

        QCOMPARE(HerstelEnToon(programma.path()), (Meldingen{{zin, {}}}));
        QCOMPARE(InhoudVan(programma.path()), na);
        QCOMPARE(HerstelEnToon(programma.path()), Meldingen()); // said once
    }

    // A start killed after it undid an unpacking, before its window showed
    // that, leaves the next start to say it: until a window has shown it.
    void gedodeStartZegtHetDeVolgendeKeer()
    {
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(PakOnderbrokenUit(programma.path(), m_archieven.filePath(u"paginas.zip"_qs), 2));
        const Meldingen teruggedraaid{{Teruggedraaid, {}}};
        QCOMPARE(HerstelWerkmappen(programma.path()), teruggedraaid); // and then killed
        QCOMPARE(HerstelWerkmappen(programma.path()), teruggedraaid); // killed again
        QCOMPARE(HerstelEnToon(programma.path()), teruggedraaid);
        QCOMPARE(HerstelWerkmappen(programma.path()), Meldingen());
        QCOMPARE(InhoudVan(programma.path()), OudePaginas);
    }

    // An import unpacks the list in its work folder first (a move and its end,
    // steps 0 and 1: a crash there leaves nothing but the work folder), then
    // moves the archive and the list each aside and in, and drops its journal.
    // A download does the same in a folder of its own name.
    void lijst_data()
    {
        QTest::addColumn<QString>("werk"); // the work folder's name, before its letters
        QTest::addColumn<int>("stappen");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<bool>("nieuw"); // the new list stands

        const QString terug = u"Het onderbroken inlezen van een ratinglijst is teruggedraaid; de vorige lijst staat "
                              "weer op zijn plaats."_qs;
        const QString af =
            u"Het onderbroken inlezen van een ratinglijst is afgemaakt; de nieuwe lijst staat op zijn plaats."_qs;
        QTest::newRow("journal written, nothing moved") << u"import-"_qs << 2 << terug << false;
        QTest::newRow("old archive aside") << u"import-"_qs << 3 << terug << false;
        QTest::newRow("new archive in") << u"import-"_qs << 4 << terug << false;
        QTest::newRow("old list aside") << u"import-"_qs << 5 << terug << false;
        QTest::newRow("all in, the journal not yet gone") << u"import-"_qs << 6 << af << true;
        QTest::newRow("download: new archive in")
            << u"download-"_qs << 4
            << u"Een onderbroken download van een ratinglijst is teruggedraaid; de vorige lijst staat weer op zijn "
               "plaats."_qs
            << false;
        QTest::newRow("download: all in")
            << u"download-"_qs << 6
            << u"Een onderbroken download van een ratinglijst is afgemaakt; de nieuwe lijst staat op zijn plaats."_qs
            << true;
    }
    void lijst()
    {
        QFETCH(QString, werk);
        QFETCH(int, stappen);
        QFETCH(QString, zin);
        QFETCH(bool, nieuw);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudeLijsten));
        const QString lijsten = programma.filePath(u"LIJSTEN"_qs);
        OnderbreekVervangingenNa(stappen);
        const Resultaat<Nieuwelijst> over = NeemLijstOver(u'K', m_archieven.filePath(u"lijst.zip"_qs), lijsten);
        OnderbreekVervangingenNa(-1);
        QCOMPARE(over.reden(), u"onderbroken"_qs);
        const QString werkmap = Werkmap(lijsten, u"import-"_qs);
        QVERIFY(!werkmap.isEmpty());
        // Its journal's paths are relative: the folder may change its name.
        if (werk != u"import-")
            QVERIFY(QDir().rename(werkmap, lijsten + u'/' + werk + werkmap.right(6)));

        QCOMPARE(HerstelEnToon(programma.path()), (Meldingen{{zin, {}}}));
        Mapinhoud na = OudeLijsten;
        if (nieuw) {
            na.insert(u"LIJSTEN/KLASSIEK.csv"_qs, Lijst);
            na.insert(u"LIJSTEN/KLASSIEK.zip"_qs, InhoudVanBestand(m_archieven.filePath(u"lijst.zip"_qs)));
        }
        QCOMPARE(InhoudVan(programma.path()), na);
    }

    // More than one replacement put right: one box, a sentence a line, in the
    // order of the folders (the pages before the lists).
    void meerInEenMelding()
    {
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(PakOnderbrokenUit(programma.path(), m_archieven.filePath(u"paginas.zip"_qs), 0));
        OnderbreekVervangingenNa(2);
        const Resultaat<Nieuwelijst> over =
            NeemLijstOver(u'K', m_archieven.filePath(u"lijst.zip"_qs), programma.filePath(u"LIJSTEN"_qs));
        OnderbreekVervangingenNa(-1);
        QCOMPARE(over.reden(), u"onderbroken"_qs);

        QCOMPARE(HerstelEnToon(programma.path()),
                 (Meldingen{{u"Onderbroken stappen van de vorige keer zijn rechtgezet"_qs,
                             Teruggedraaid
                                 + u"\nHet onderbroken inlezen van een ratinglijst is teruggedraaid; de "
                                   "vorige lijst staat weer op zijn plaats."_qs}}));
        QCOMPARE(InhoudVan(programma.path()), OudePaginas);
    }

    // A replacement that cannot be put right keeps its work folder with the
    // old files in it, and says where they are.
    void nietTeHerstellen()
    {
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(PakOnderbrokenUit(programma.path(), m_archieven.filePath(u"paginas.zip"_qs), 1)); // a.htm aside
        const QString werkmap = Werkmap(programma.filePath(u"DATA"_qs), u".uitpakken-"_qs);
        HULP(Maak(programma.filePath(u"DATA"_qs), {{u"a.htm"_qs, "intussen"}}));
        const Mapinhoud vooraf = InhoudVan(programma.path());

        const Meldingen meldingen = HerstelEnToon(programma.path());
        QCOMPARE(meldingen.size(), 1);
        QCOMPARE(meldingen.front().toelichting, QString()); // one sentence: the box's own line
        const QString zin = meldingen.front().tekst;
        const QString reden = QStringLiteral("er staat al een bestand op de plaats \"%1\"")
                                  .arg(QDir::toNativeSeparators(programma.filePath(u"DATA/a.htm"_qs)));
        QCOMPARE(zin,
                 QStringLiteral("Een onderbroken uitpakactie kon niet worden afgerond: %1. De bestanden ervan staan "
                                "nog in \"%2\"; de volgende start probeert het opnieuw.")
                     .arg(reden, QDir::toNativeSeparators(werkmap)));
        QCOMPARE(InhoudVan(programma.path()), vooraf);
    }

    // A journal refused whole is said once, with why, and its work folder is
    // moved aside to a name the director sees, nothing in it lost: the next
    // start is clean. Neither kind nor size may hang the start or fill memory.
    void geweigerdJournaal_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("reden");
        QTest::newRow("damaged") << u"beschadigd"_qs << u"het logboek \"%1\" is onleesbaar"_qs;
        QTest::newRow("a FIFO") << u"fifo"_qs << u"het logboek \"%1\" is geen gewoon bestand"_qs;
        QTest::newRow("a link to /dev/zero") << u"nul"_qs << u"het logboek \"%1\" is geen gewoon bestand"_qs;
        QTest::newRow("a folder") << u"map"_qs << u"het logboek \"%1\" is geen gewoon bestand"_qs;
        QTest::newRow("larger than any journal written")
            << u"groot"_qs << u"kan het logboek niet lezen: \"%1\" is groter dan 16 MB"_qs;
    }
    void geweigerdJournaal()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, soort);
        QFETCH(QString, reden);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(PakOnderbrokenUit(programma.path(), m_archieven.filePath(u"paginas.zip"_qs), 1)); // a.htm aside
        const QString werkmap = Werkmap(programma.filePath(u"DATA"_qs), u".uitpakken-"_qs);
        const QString journaal = werkmap + u"/journaal.json"_qs;
        QVERIFY(QFile::remove(journaal));
        if (soort == u"beschadigd") {
            HULP(Maak(werkmap, {{u"journaal.json"_qs, "{\"versie\": 1, \"vervangingen\": [{\"doel\": "}}));
        } else if (soort == u"fifo") {
            QVERIFY(MaakFifo(journaal));
        } else if (soort == u"nul") {
            QVERIFY(QFile::link(u"/dev/zero"_qs, journaal));
        } else if (soort == u"map") {
            QVERIFY(QDir().mkdir(journaal));
        } else {
            QFile groot(journaal);
            QVERIFY(groot.open(QIODevice::WriteOnly));
            QVERIFY(groot.resize(MaxJournaalgrootte + 1)); // sparse: takes no room on the disk
        }
        const QString opzij =
            programma.filePath(u"DATA/"_qs) + QFileInfo(werkmap).fileName().sliced(1) + u"-niet-hersteld"_qs;

        const Meldingen meldingen = HerstelEnToon(programma.path());
        QCOMPARE(meldingen,
                 (Meldingen{{QStringLiteral("Een onderbroken uitpakactie kon niet worden afgerond: %1; er is niets aan "
                                            "gedaan. Wat er nog van over is, staat in \"%2\"; die map kunt u "
                                            "verwijderen als u er niets uit nodig hebt.")
                                 .arg(reden.arg(QDir::toNativeSeparators(journaal)), QDir::toNativeSeparators(opzij)),
                             {}}}));
        // Nothing done: the old page still waits aside, the work folder whole under its new name.
        QVERIFY(!QFileInfo::exists(werkmap));
        QVERIFY(Bestaat(opzij + u"/journaal.json"_qs));
        QCOMPARE(InhoudVanBestand(opzij + u"/oud/1"_qs), "oud a");
        QVERIFY(!Bestaat(programma.filePath(u"DATA/a.htm"_qs)));
        QCOMPARE(InhoudVanBestand(programma.filePath(u"DATA/c.htm"_qs)), "oud c");
        QCOMPARE(HerstelEnToon(programma.path()), Meldingen()); // said once
    }

    // Every path a journal names is resolved before anything is done: one
    // that leads through a link, out of the working folder, or holds a
    // control character, is refused and named, and nothing outside is touched.
    void padenBuitenDeWerkmap_data()
    {
        QTest::addColumn<QString>("doel"); // the refused replacement's target, relative to the work folder
        QTest::addColumn<QString>("getoond"); // how the sentence names it
        QTest::newRow("through a link inside DATA") << u"../uit/x"_qs << u"../uit/x"_qs;
        QTest::newRow("out of DATA") << u"../../buiten/x"_qs << u"../../buiten/x"_qs;
        QTest::newRow("a control character") << u"../a\u0001.htm"_qs << u"../a?.htm"_qs;
        QTest::newRow("a link as the target") << u"../link"_qs << u"../link"_qs;
    }
    void padenBuitenDeWerkmap()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, doel);
        QFETCH(QString, getoond);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(Maak(programma.path(), {{u"buiten/x"_qs, "buiten"}}));
        QVERIFY(QFile::link(programma.filePath(u"buiten"_qs), programma.filePath(u"DATA/uit"_qs)));
        QVERIFY(QFile::link(programma.filePath(u"buiten/x"_qs), programma.filePath(u"DATA/link"_qs)));
        // a.htm was moved aside and the crash came before the new one went in;
        // the hostile entry's new file is gone, as if it stood at its target.
        const QString werkmap = programma.filePath(u"DATA/.uitpakken-AbCdEf"_qs);
        QJsonArray vervangingen{
            QJsonObject{{u"nieuw"_qs, u"nieuw/a.htm"_qs}, {u"doel"_qs, u"../a.htm"_qs}, {u"bewaard"_qs, u"oud/1"_qs}},
            QJsonObject{{u"nieuw"_qs, u"nieuw/x"_qs}, {u"doel"_qs, doel}, {u"bewaard"_qs, u"oud/2"_qs}}};
        const QJsonObject inhoud{{u"versie"_qs, 1}, {u"mappen"_qs, QJsonArray()}, {u"vervangingen"_qs, vervangingen}};
        QVERIFY(QFile::rename(programma.filePath(u"DATA/a.htm"_qs), programma.filePath(u"DATA/a-oud"_qs)));
        HULP(Maak(werkmap,
                  {{u"journaal.json"_qs, QJsonDocument(inhoud).toJson()},
                   {u"nieuw/a.htm"_qs, "nieuw a"},
                   {u"oud/2"_qs, "bewaard"}}));
        QVERIFY(QFile::rename(programma.filePath(u"DATA/a-oud"_qs), werkmap + u"/oud/1"_qs));

        const Meldingen meldingen = HerstelEnToon(programma.path());
        QCOMPARE(meldingen.size(), 1);
        QCOMPARE(meldingen.front().toelichting, QString()); // one sentence: the box's own line
        const QString zin = meldingen.front().tekst;
        QVERIFY2(zin.startsWith(u"Een onderbroken uitpakactie is teruggedraaid, maar niet helemaal: 1 "
                                "regel van het logboek is niet uitgevoerd"_qs),
                 qPrintable(zin));
        QVERIFY2(zin.contains(getoond + u": "_qs), qPrintable(zin));
        QVERIFY2(zin.contains(u"uitpakken-AbCdEf-niet-hersteld"_qs), qPrintable(zin));
        // The entry inside went back; outside nothing moved.
        QCOMPARE(InhoudVanBestand(programma.filePath(u"DATA/a.htm"_qs)), "oud a");
        QCOMPARE(InhoudVanBestand(programma.filePath(u"buiten/x"_qs)), "buiten");
        QCOMPARE(InhoudVanBestand(programma.filePath(u"DATA/uitpakken-AbCdEf-niet-hersteld/oud/2"_qs)), "bewaard");
        QCOMPARE(HerstelEnToon(programma.path()), Meldingen());
    }

    // A start clears away only the work folders that carry the program's mark,
    // and says so; whatever merely has the shape of one of its names is the
    // director's and stays: a backup beside the report, a list kept aside, a
    // folder called like a work folder, a link.
    void opruimen_data()
    {
        QTest::addColumn<QString>("pad"); // a folder ends in "/" and gets a file in it
        QTest::addColumn<bool>("gemerkt"); // the folder carries the work folder's mark
        QTest::addColumn<QString>("onderwerp"); // what the start says it cleared away; empty: it stays, unsaid
        for (const char *naam : {"DATA/Rapport.txt.backup", "DATA/Rapport.txt.bewaar", "DATA/Rapport.txt.AbCdEf",
                                 "LIJSTEN/KOPPELINGEN.csv.backup", "LIJSTEN/KLASSIEK.csv.oudste",
                                 "LIJSTEN/KLASSIEK.zip.Origin", "LIJSTEN/RAPID.csv.vorige", "LIJSTEN/import-backup/",
                                 "LIJSTEN/download-vorige/", "DATA/.uitpakken-AbCdEf/", ".DATA-uitpakken-AbCdEf/"})
            QTest::newRow(naam) << QString::fromLatin1(naam) << false << QString();
        // The mark counts only in a folder of a work folder's name, in its own place.
        QTest::newRow("marked, another name") << u"LIJSTEN/download-AbCdEfG/"_qs << true << QString();
        QTest::newRow("marked, in the wrong folder") << u"DATA/download-AbCdEf/"_qs << true << QString();
        QTest::newRow("marked unpacking") << u"DATA/.uitpakken-AbCdEf/"_qs << true << u"Een onderbroken uitpakactie"_qs;
        QTest::newRow("marked download") << u"LIJSTEN/download-vorige/"_qs << true
                                         << u"Een onderbroken download van een ratinglijst"_qs;
        QTest::newRow("marked import") << u"LIJSTEN/import-QwErTy/"_qs << true
                                       << u"Het onderbroken inlezen van een ratinglijst"_qs;
    }
    void opruimen()
    {
        QFETCH(QString, pad);
        QFETCH(bool, gemerkt);
        QFETCH(QString, onderwerp);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(Maak(programma.path(), {{pad.endsWith(u'/') ? pad + u"oud/1"_qs : pad, "van de directeur"}}));
        if (gemerkt)
            HULP(Maak(programma.path(), {{pad + u".ratingrapportage-werkmap"_qs, "merk"}}));
        const Mapinhoud vooraf = InhoudVan(programma.path());

        const Meldingen meldingen = HerstelEnToon(programma.path());
        if (onderwerp.isEmpty()) {
            QCOMPARE(meldingen, Meldingen());
            QCOMPARE(InhoudVan(programma.path()), vooraf);
            return;
        }
        QCOMPARE(meldingen,
                 (Meldingen{{QStringLiteral("%1 liet de werkmap \"%2\" achter; die is verwijderd. Er was niets "
                                            "halverwege vervangen.")
                                 .arg(onderwerp, QDir::toNativeSeparators(programma.filePath(pad.chopped(1)))),
                             {}}}));
        Mapinhoud na = vooraf;
        na.removeIf([&pad](const auto &paar) { return paar.key().startsWith(pad); });
        QCOMPARE(InhoudVan(programma.path()), na);
        QCOMPARE(HerstelEnToon(programma.path()), Meldingen()); // said once
    }

    // A link named like a work folder is not ours, even to a marked folder:
    // neither it nor what it points to goes.
    void koppelingNaarGemerkteMap()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudeLijsten));
        HULP(Maak(programma.path(), {{u"buiten/x"_qs, "x"}, {u"buiten/.ratingrapportage-werkmap"_qs, "merk"}}));
        QVERIFY(QFile::link(programma.filePath(u"buiten"_qs), programma.filePath(u"LIJSTEN/download-LnKlnK"_qs)));
        const Mapinhoud vooraf = InhoudVan(programma.path());
        QCOMPARE(HerstelEnToon(programma.path()), Meldingen());
        QCOMPARE(InhoudVan(programma.path()), vooraf);
    }

    // The half-written files a kill left go when the record of this program's
    // writes names them, and only then; a recorded name that is no temporary
    // file's, or a link, stays.
    void halfGeschrevenBestanden()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(Maak(programma.path(),
                  {{u"DATA/Rapport.txt.AbCdEf"_qs, "half"},
                   {u"DATA/Rapport.txt.QwErTy"_qs, "niet opgetekend"},
                   {u"buiten/x"_qs, "buiten"}}));
        QVERIFY(QFile::link(programma.filePath(u"buiten/x"_qs), programma.filePath(u"DATA/link.txt.LnKlnK"_qs)));
        const QString half = programma.filePath(u"DATA/Rapport.txt.AbCdEf"_qs);
        HULP(Maak(programma.path(),
                  {{u".ratingrapportage-tijdelijk.txt"_qs,
                    (half + u'\n' + programma.filePath(u"DATA/Rapport.txt"_qs) + u'\n'
                     + programma.filePath(u"DATA/link.txt.LnKlnK"_qs) + u'\n')
                        .toUtf8()}}));
        Mapinhoud na = InhoudVan(programma.path());
        na.remove(u"DATA/Rapport.txt.AbCdEf"_qs);
        na.remove(u".ratingrapportage-tijdelijk.txt"_qs);

        QCOMPARE(HerstelEnToon(programma.path()),
                 (Meldingen{{QStringLiteral("Een half geschreven bestand van een onderbroken opslag is verwijderd: "
                                            "\"%1\".")
                                 .arg(QDir::toNativeSeparators(half)),
                             {}}}));
        QCOMPARE(InhoudVan(programma.path()), na);
    }

    // Every work folder the program makes carries the mark from its first moment.
    void werkmapIsGemerkt()
    {
        QTemporaryDir map;
        const Vervangmap werkmap(map.filePath(u"download-XXXXXX"_qs));
        QVERIFY(werkmap.isGemerkt());
        QVERIFY(IsGemerkteWerkmap(werkmap.pad()));
    }
};

QTEST_GUILESS_MAIN(TstHerstel)
#include "tst_herstel.moc"
