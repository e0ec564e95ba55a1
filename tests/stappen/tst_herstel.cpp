// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a crash or a kill leaves in the working folders is put right at the
// next start: a replacement stopped halfway is finished or undone from its
// journal, the leftovers go, and nothing else is touched.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Lijstimport.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsvervanging.h"
#include "ui/stappen/Herstel.h"
#include "ui/stappen/Websitestappen.h"

#include <QDir>
#include <QFile>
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
        if (meldingen.value(0).tekst != u"FOUT: geen geldig ZIP-bestand")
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

        QCOMPARE(HerstelWerkmappen(programma.path()), QStringList{zin});
        QCOMPARE(InhoudVan(programma.path()), na);
        QCOMPARE(HerstelWerkmappen(programma.path()), QStringList{}); // said once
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

        QCOMPARE(HerstelWerkmappen(programma.path()), QStringList{zin});
        Mapinhoud na = OudeLijsten;
        if (nieuw) {
            na.insert(u"LIJSTEN/KLASSIEK.csv"_qs, Lijst);
            na.insert(u"LIJSTEN/KLASSIEK.zip"_qs, InhoudVanBestand(m_archieven.filePath(u"lijst.zip"_qs)));
        }
        QCOMPARE(InhoudVan(programma.path()), na);
    }

    // A replacement that cannot be put right keeps its work folder with the
    // old files in it, and says where they are.
    void nietTeHerstellen_data()
    {
        QTest::addColumn<bool>("journaalBeschadigd"); // else a page stands in an old one's way
        QTest::newRow("a new page where an old one must go back") << false;
        QTest::newRow("a damaged journal") << true;
    }
    void nietTeHerstellen()
    {
        QFETCH(bool, journaalBeschadigd);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), OudePaginas));
        HULP(PakOnderbrokenUit(programma.path(), m_archieven.filePath(u"paginas.zip"_qs), 1)); // a.htm aside
        const QString werkmap = Werkmap(programma.filePath(u"DATA"_qs), u".uitpakken-"_qs);
        if (journaalBeschadigd)
            HULP(Maak(werkmap, {{u"journaal.json"_qs, "{\"versie\": 1, \"vervangingen\": [{\"doel\": "}}));
        else
            HULP(Maak(programma.filePath(u"DATA"_qs), {{u"a.htm"_qs, "intussen"}}));
        const Mapinhoud vooraf = InhoudVan(programma.path());

        const QStringList zinnen = HerstelWerkmappen(programma.path());
        QCOMPARE(zinnen.size(), 1);
        const QString reden = journaalBeschadigd
            ? QStringLiteral("het logboek \"%1/journaal.json\" is onleesbaar").arg(QDir::toNativeSeparators(werkmap))
            : QStringLiteral("er staat al een bestand op de plaats \"%1\"")
                  .arg(QDir::toNativeSeparators(programma.filePath(u"DATA/a.htm"_qs)));
        QCOMPARE(zinnen.front(),
                 QStringLiteral("Een onderbroken uitpakactie kon niet worden afgerond: %1. De bestanden ervan staan "
                                "nog in \"%2\"; de volgende start probeert het opnieuw.")
                     .arg(reden, QDir::toNativeSeparators(werkmap)));
        QCOMPARE(InhoudVan(programma.path()), vooraf);
    }

    // The leftovers of work folders and of QSaveFile go; names that merely
    // look like them, links, and anything below the top stay.
    void restjes()
    {
        OVERSLAAN_ZONDER_UNIXBESTANDEN();
        const Mapinhoud blijft{
            {u"DATA/Rapport.txt"_qs, "rapport"},
            {u"DATA/Rapport.txt.bak"_qs, "x"},
            {u"DATA/Rapport.txt.AbCdE1"_qs, "x"},
            {u"DATA/Rapport.txt.AbCdEfG"_qs, "x"},
            {u"DATA/rapport.txt.AbCdEf"_qs, "x"},
            {u"DATA/C1Index.htm.AbCdEf"_qs, "x"},
            {u"DATA/sub/Rapport.txt.AbCdEf"_qs, "x"},
            {u"DATA/.uitpakken-AbCdE/x.htm"_qs, "x"},
            {u"DATA/.uitpakken-AbCdEf.htm"_qs, "x"},
            {u"LIJSTEN/ANDER.csv.AbCdEf"_qs, "x"},
            {u"LIJSTEN/FIDE.csv.AbCdEf"_qs, "x"},
            {u"LIJSTEN/download-AbCdEf.txt"_qs, "x"},
            {u"LIJSTEN/download-abc/x"_qs, "x"},
            {u"LIJSTEN/import-XyZabc"_qs, "a file: only folders go"},
            {u"buiten/x"_qs, "x"},
            {u".LIJSTEN-uitpakken-AbCdEf/x"_qs, "x"},
        };
        // A file, or a folder with something in it.
        const QStringList weg{
            u"DATA/Rapport.txt.AbCdEf"_qs,  u"DATA/.uitpakken-AbCdEf/"_qs, u"LIJSTEN/KLASSIEK.csv.AbCdEf"_qs,
            u"LIJSTEN/RAPID.zip.zzzZZZ"_qs, u"LIJSTEN/SNEL.csv.QwErTy"_qs, u"LIJSTEN/KOPPELINGEN.csv.AbCdEf"_qs,
            u"LIJSTEN/download-AbCdEf/"_qs, u"LIJSTEN/import-QwErTy/"_qs,  u".DATA-uitpakken-AbCdEf/"_qs};
        Mapinhoud alles = blijft;
        for (const QString &pad : weg)
            alles.insert(pad.endsWith(u'/') ? pad + u"oud/1"_qs : pad, "x");
        QTemporaryDir programma;
        HULP(Maak(programma.path(), alles));
        // A link named like a work folder is not ours: neither it nor what it points to goes.
        QVERIFY(QFile::link(programma.filePath(u"buiten"_qs), programma.filePath(u"LIJSTEN/download-LnKlnK"_qs)));
        Mapinhoud na = InhoudVan(programma.path());
        na.removeIf([&weg](const auto &paar) {
            return std::any_of(weg.cbegin(), weg.cend(), [&paar](const QString &pad) {
                return paar.key() == pad || (pad.endsWith(u'/') && paar.key().startsWith(pad));
            });
        });

        QCOMPARE(HerstelWerkmappen(programma.path()), QStringList{});
        QCOMPARE(InhoudVan(programma.path()), na);
    }
};

QTEST_GUILESS_MAIN(TstHerstel)
#include "tst_herstel.moc"
