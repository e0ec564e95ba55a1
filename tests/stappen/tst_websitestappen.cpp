// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Step 4 takes what the scan found into the program state, as far as the scan got.

#include "Hulp.h"
#include "Paginabouwer.h"
#include "Schijfgrenzen.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "Testtoernooien.h"
#include "stappen/Keuzestappen.h"
#include "stappen/Websitestappen.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsfout.h"

#include <QDir>

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// An earlier scan for the tests that need one. It gives two tournaments, "Oud" and "Ouder", but
// only the first has a page with results, so only that one has a round to choose.
const Mapinhoud TweeOudeToernooien{{u"C1Index.htm"_qs, {}},
                                   {u"C1Menu.htm"_qs, Pagina::Menu("Oud")},
                                   {u"C1R1Uitslagen.htm"_qs, {}},
                                   {u"C2Index.htm"_qs, {}},
                                   {u"C2Menu.htm"_qs, Pagina::Menu("Ouder")}};

} // namespace

// QTest columns hold their values in a QVariant, so Testlid has to be known as a metatype before
// rapportBlijft_data uses it. The macro must stand outside any namespace, hence its place below
// the anonymous one.
Q_DECLARE_METATYPE(Testlid)

class TstWebsitestappen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_mappen;
    // Raised before use, so the folders are named 1, 2, 3 and so on. A second scan in the same
    // test thus never finds files of the first one.
    int m_volgnummer = 0;

    // A scan through step 4 of a fresh folder with these files.
    Stapuitkomst<QList<Toernooikeuze>> Kies(Programmatoestand &t, const Mapinhoud &bestanden)
    {
        const QString map = m_mappen.filePath(QString::number(++m_volgnummer));
        Maak(map, bestanden);
        return KiesWebsitemap(t, map);
    }

private Q_SLOTS:
    // Step 3 leaves out every member that would take the saved report's place,
    // also one that would make a folder of that name (any letter case).
    void rapportBlijft_data()
    {
        QTest::addColumn<Testlid>("lid");
        QTest::addColumn<Mapinhoud>("vooraf"); // DATA before
        const Mapinhoud rapport{{u"Rapport.txt"_qs, "mijn rapport"}};
        QTest::newRow("the report itself") << Testlid{u"Rapport.txt"_qs, "nieuw"} << rapport;
        QTest::newRow("the report in other letter case") << Testlid{u"RAPPORT.TXT"_qs, "nieuw"} << rapport;
        // To write this page the unpacking would need a folder called Rapport.txt, which cannot
        // exist beside the report and would have to take its place.
        QTest::newRow("a page below a folder of the report's name")
            << Testlid{u"Rapport.txt/x.htm"_qs, "pagina"} << rapport;
        // The name is kept free even when DATA is still empty: a folder with it would stand in the
        // way of the first report to be saved.
        QTest::newRow("a page below it, in other letter case, no report yet")
            << Testlid{u"rapport.TXT/sub/x.htm"_qs, "pagina"} << Mapinhoud{};
        QTest::newRow("a folder entry of the report's name, no report yet")
            << Testlid{u"Rapport.txt/"_qs, {}, Testlid::Map} << Mapinhoud{};
        // FIDE's report, saved beside the federation's.
        QTest::newRow("FIDE's report") << Testlid{u"rapport.trf"_qs, "nieuw"}
                                       << Mapinhoud{{u"Rapport.trf"_qs, "mijn FIDE-rapport"}};
        QTest::newRow("a page below a folder of FIDE's report's name")
            << Testlid{u"Rapport.trf/x.htm"_qs, "pagina"} << Mapinhoud{};
        // The lock file that keeps a second program out of DATA.
        QTest::newRow("the lock file") << Testlid{u".ratingrapportage.lock"_qs, "nieuw"}
                                       << Mapinhoud{{u".ratingrapportage.lock"_qs, {}}};
        QTest::newRow("a page below a folder of the lock file's name")
            << Testlid{u".RatingRapportage.LOCK/x.htm"_qs, "pagina"} << Mapinhoud{};
    }
    void rapportBlijft()
    {
        QFETCH(Testlid, lid);
        QFETCH(Mapinhoud, vooraf);
        QTemporaryDir programma;
        HULP(Maak(programma.filePath(u"DATA"_qs), vooraf));
        // The ordinary page behind the refused member shows that leaving one out does not stop the
        // rest: C1Index.htm still has to arrive in DATA.
        HULP(Maak(programma.path(), {{u"paginas.zip"_qs, Zipbytes({lid, {u"C1Index.htm"_qs, "index"}})}}));
        Programmatoestand t;
        t.ProgramDir = programma.path();

        const Meldingen meldingen = PakWebsitebestandenUit(t, programma.filePath(u"paginas.zip"_qs));
        QCOMPARE(meldingen.size(), 1);
        // A single member left out is named in the headline itself, spelled as in the archive.
        // With more of them the headline gives a count, as meerUitgelaten shows.
        QCOMPARE(meldingen[0].tekst, u"De websitebestanden zijn uitgepakt, behalve "_qs + lid.naam);
        // DATA afterwards must be exactly what it was plus the one ordinary page. That also
        // catches a refused member that was written under a slightly different name.
        Mapinhoud na = vooraf;
        na.insert(u"C1Index.htm"_qs, "index");
        QCOMPARE(InhoudVan(programma.filePath(u"DATA"_qs)), na);
    }

    // Every member left out is named, not only the first.
    void meerUitgelaten()
    {
        QTemporaryDir programma;
        HULP(Maak(programma.filePath(u"DATA"_qs), {{u"Rapport.txt"_qs, "mijn rapport"}}));
        // The ordinary page stands between the refused ones, so the unpacking has to go on after a
        // refusal and still find the later two.
        HULP(Maak(programma.path(),
                  {{u"paginas.zip"_qs,
                    Zipbytes({{u"Rapport.txt"_qs, "een"},
                              {u"C1Index.htm"_qs, "index"},
                              {u"RAPPORT.TXT"_qs, "twee"},
                              {u"rapport.txt/x.htm"_qs, "drie"}})}}));
        Programmatoestand t;
        t.ProgramDir = programma.path();

        const Meldingen meldingen = PakWebsitebestandenUit(t, programma.filePath(u"paginas.zip"_qs));
        // Three of the four members are left out. The explanation lists them in the order of the
        // archive and in their own spelling, so names that differ only in letter case each get a
        // line.
        QCOMPARE(meldingen,
                 (Meldingen{{u"De websitebestanden zijn uitgepakt, behalve 3 bestanden"_qs,
                             u"Rapport.txt\nRAPPORT.TXT\nrapport.txt/x.htm\nBestanden met die namen zouden het "
                             "opgeslagen rapport in de map DATA vervangen; dat rapport is onveranderd gebleven."_qs}}));
        QCOMPARE(InhoudVan(programma.filePath(u"DATA"_qs)),
                 (Mapinhoud{{u"Rapport.txt"_qs, "mijn rapport"}, {u"C1Index.htm"_qs, "index"}}));
    }

    // Step 3 never unpacks into a DATA that is, through a link, LIJSTEN or the
    // program's folder, or holds one of them: the archive's members would
    // replace the lists and the links unchecked.
    void datamapIsGeenLijstenmap_data()
    {
        QTest::addColumn<QString>("doel"); // where DATA points, below the program's folder
        QTest::addColumn<QString>("bevat"); // the folder named in the reason
        QTest::newRow("DATA is LIJSTEN") << u"LIJSTEN"_qs << u"LIJSTEN"_qs;
        // The dot makes DATA a link to the program's folder itself. LIJSTEN then lies inside DATA,
        // and the reason names LIJSTEN here too.
        QTest::newRow("DATA is the program's folder") << u"."_qs << u"LIJSTEN"_qs;
    }
    void datamapIsGeenLijstenmap()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, doel);
        QFETCH(QString, bevat);
        QTemporaryDir programma;
        HULP(Maak(programma.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, "lijst"}, {u"LIJSTEN/KOPPELINGEN.csv"_qs, "k"}}));
        QVERIFY(QFile::link(QDir(programma.path()).absoluteFilePath(doel), programma.filePath(u"DATA"_qs)));
        // Each row has a member that would hit a list. With DATA linked to LIJSTEN, KLASSIEK.csv
        // would land on the list of that name; with DATA linked to the program's folder,
        // LIJSTEN/KOPPELINGEN.csv would.
        HULP(Maak(programma.path(),
                  {{u"paginas.zip"_qs,
                    Zipbytes({{u"KLASSIEK.csv"_qs, "vervangen"}, {u"LIJSTEN/KOPPELINGEN.csv"_qs, "vervangen"}})}}));
        const Mapinhoud vooraf = InhoudVan(programma.filePath(u"LIJSTEN"_qs));
        Programmatoestand t;
        t.ProgramDir = programma.path();

        const Meldingen meldingen = PakWebsitebestandenUit(t, programma.filePath(u"paginas.zip"_qs));
        QCOMPARE(meldingen.size(), 1);
        QCOMPARE(meldingen[0].tekst, u"De websitebestanden zijn niet uitgepakt"_qs);
        QVERIFY(meldingen[0].fout);
        // The message gives the folder with its links resolved, so the expected path is resolved
        // too; otherwise a temporary folder that is itself reached through a link would make the
        // comparison fail.
        const QString lijsten = QFileInfo(programma.filePath(bevat)).canonicalFilePath();
        QVERIFY2(meldingen[0].toelichting.contains(u"is de map LIJSTEN (\""_qs + QDir::toNativeSeparators(lijsten)),
                 qPrintable(meldingen[0].toelichting));
        QCOMPARE(InhoudVan(programma.filePath(u"LIJSTEN"_qs)), vooraf);
    }

    // An archive with bytes before its first member, as a self-extracting
    // one has, is read as unzip reads it.
    void bytesVoorHetEersteLid_data()
    {
        QTest::addColumn<QByteArray>("voor");
        static const char programma[] = "MZ\x90\x00 een uitpakprogramma";
        // The text holds a zero byte, so its length is given: sizeof minus the closing zero is 24
        // bytes, 960 after the repeat. Without a length QByteArray would stop after three bytes.
        QTest::newRow("a program in front") << QByteArray(programma, sizeof programma - 1).repeated(40);
        // The smallest possible shift, which a reader that expects the first member at the very
        // start would already stumble over.
        QTest::newRow("one byte") << QByteArray("x");
    }
    void bytesVoorHetEersteLid()
    {
        QFETCH(QByteArray, voor);
        QTemporaryDir programma;
        // The bytes go in front of a finished archive, so the positions recorded in its directory
        // are all too low by the length of voor. The reader has to work out that difference to
        // find the members.
        HULP(
            Maak(programma.path(),
                 {{u"paginas.zip"_qs, voor + Zipbytes({{u"C1Index.htm"_qs, "index"}, {u"C1R1Uitslagen.htm"_qs, "r1"}})},
                  {u"DATA/"_qs, {}}}));
        Programmatoestand t;
        t.ProgramDir = programma.path();

        const Meldingen meldingen = PakWebsitebestandenUit(t, programma.filePath(u"paginas.zip"_qs));
        // value(0) gives an empty message when the list is empty, so an unpacking that says
        // nothing fails this comparison instead of reading past the end.
        QCOMPARE(meldingen.value(0).tekst, u"2 bestanden uitgepakt in "_qs + Padtekst(programma.filePath(u"DATA"_qs)));
        QCOMPARE(InhoudVan(programma.filePath(u"DATA"_qs)),
                 (Mapinhoud{{u"C1Index.htm"_qs, "index"}, {u"C1R1Uitslagen.htm"_qs, "r1"}}));
    }

    // Step 3 says how many files came out and where; files in one folder of
    // their own make that folder the one step 4 starts in, and the box names it.
    void uitgepaktGezegd_data()
    {
        QTest::addColumn<QStringList>("leden");
        QTest::addColumn<QString>("map"); // below DATA; empty: DATA itself
        QTest::newRow("flat") << QStringList{u"C1Index.htm"_qs, u"C1R1Uitslagen.htm"_qs} << QString();
        QTest::newRow("one top folder") << QStringList{u"web/C1Index.htm"_qs, u"web/C1R1Uitslagen.htm"_qs} << u"web"_qs;
        // The common folder may be several levels deep, and a further folder below it does not
        // count: the logo lies in plaatjes, but webpaginas is still the one that holds both files.
        // In full it is DATA/DATA/webpaginas.
        QTest::newRow("DATA/webpaginas inside")
            << QStringList{u"DATA/webpaginas/C1Index.htm"_qs, u"DATA/webpaginas/plaatjes/logo.png"_qs}
            << u"DATA/webpaginas"_qs;
        // Files that share no top folder leave no single folder to point at, so the advice and the
        // start of step 4 fall back to DATA.
        QTest::newRow("two folders") << QStringList{u"a/C1Index.htm"_qs, u"b/C2Index.htm"_qs} << QString();
    }
    void uitgepaktGezegd()
    {
        QFETCH(QStringList, leden);
        QFETCH(QString, map);
        QTemporaryDir programma;
        QList<Testlid> zip;
        for (const QString &lid : leden)
            zip.append({lid, "x"});
        HULP(Maak(programma.path(), {{u"paginas.zip"_qs, Zipbytes(zip)}, {u"DATA/"_qs, {}}}));
        Programmatoestand t;
        t.ProgramDir = programma.path();
        BeginZipkeuze(t);
        const Meldingen meldingen = PakWebsitebestandenUit(t, programma.filePath(u"paginas.zip"_qs));
        const QString data = programma.filePath(u"DATA"_qs);
        QCOMPARE(meldingen.size(), 1);
        QCOMPARE(meldingen[0].tekst, u"%1 bestanden uitgepakt in %2"_qs.arg(leden.size()).arg(Padtekst(data)));
        // Without a common folder the box tells the user to choose DATA itself. Otherwise it names
        // the deeper folder and says the choice starts there, which Websitemapstart must then bear
        // out.
        if (map.isEmpty()) {
            QCOMPARE(meldingen[0].toelichting,
                     u"Kies bij stap 4, \"Kies Websitebestanden-map\", de map %1."_qs.arg(Padtekst(data)));
            QCOMPARE(Websitemapstart(t), data);
            return;
        }
        const QString volledig = data + u'/' + map;
        QCOMPARE(
            meldingen[0].toelichting,
            u"Ze staan in de map %1. Kies die map bij stap 4, \"Kies Websitebestanden-map\"; de keuze begint daar."_qs
                .arg(Padtekst(volledig)));
        QCOMPARE(Websitemapstart(t), volledig);
    }

    // The number of files done comes first and the total second, so 3 and 40 read as "3 van 40".
    void voortgangstekst()
    {
        QCOMPARE(Uitpakvoortgangstekst(3, 40), u"Websitebestanden uitpakken: 3 van 40 bestanden"_qs);
    }

    // Cancelled in the progress dialog: DATA stays as it was, and the message says so.
    void afgebroken()
    {
        QTemporaryDir programma;
        HULP(Maak(programma.path(),
                  {{u"DATA/C1Index.htm"_qs, "oud"},
                   {u"paginas.zip"_qs, Zipbytes({{u"C1Index.htm"_qs, "nieuw"}, {u"C1Menu.htm"_qs, "menu"}})}}));
        // The whole program folder is recorded, not just DATA, so a working folder or half a file
        // left beside it after the cancel would show up as well.
        const Mapinhoud vooraf = InhoudVan(programma.path());
        Programmatoestand t;
        t.ProgramDir = programma.path();
        const QString zip = programma.filePath(u"paginas.zip"_qs);

        // The callback answers whether to go on. It says yes while nothing is done and no from the
        // first report of at least 1, so the unpacking is stopped once it is under way.
        const Meldingen meldingen = PakWebsitebestandenUit(t, zip, [](qint64 gedaan, qint64) { return gedaan < 1; });
        // Cancelling was the user's own choice, so the expected message does not carry the error
        // mark that a failed unpacking has.
        QCOMPARE(meldingen,
                 (Meldingen{{u"Het uitpakken is afgebroken"_qs, u"De map DATA is onveranderd gebleven."_qs}}));
        // The name of the chosen archive is kept even though nothing came out of it.
        QCOMPARE(t.ZIPnaam, zip);
        QCOMPARE(InhoudVan(programma.path()), vooraf);
    }

    // A sound archive that DATA cannot take is told as such, not as an invalid
    // one; DATA stays as it was.
    void dataNeemtHetNiet_data()
    {
        QTest::addColumn<bool>("alleenLezen"); // else a file-size limit the member passes, as a full disk
        QTest::newRow("read-only DATA") << true;
        QTest::newRow("a write that fails") << false;
    }
    void dataNeemtHetNiet()
    {
        QFETCH(bool, alleenLezen);
        QTemporaryDir programma;
        // The member is stored uncompressed, so all its 5000 bytes count. The archive has to be
        // written here, before the limit of 1000 bytes below is set, for it is larger than that
        // limit itself.
        HULP(Maak(programma.path(),
                  {{u"DATA/"_qs, {}},
                   {u"paginas.zip"_qs, Zipbytes({{u"C1Index.htm"_qs, QByteArray(5000, 'x'), Testlid::Opgeslagen}})}}));
        Programmatoestand t;
        t.ProgramDir = programma.path();
        // Both are optional so that the one that is needed can be set up inside its branch and
        // still be in force when the unpacking runs after it.
        std::optional<Kleineschijf> schijf;
        std::optional<Bestandsgrens> grens;
        if (alleenLezen) {
            schijf.emplace(64 * 1024, programma.filePath(u"DATA"_qs), true);
            if (!schijf->aanwezig())
                QSKIP(qPrintable(u"no read-only disk to mount: "_qs + schijf->reden()));
        } else {
            ALLEEN_OP_LINUX(Waarom::GeenBestandsgrens);
            grens.emplace(1000);
        }
        const Meldingen meldingen = PakWebsitebestandenUit(t, programma.filePath(u"paginas.zip"_qs));
        // The limit is given up straight after the call, so that it bears on the unpacking alone
        // and not on what the test itself does next.
        grens.reset();
        QCOMPARE(meldingen.size(), 1);
        QCOMPARE(meldingen.front().tekst, u"FOUT: het ZIP-bestand kan niet in de map DATA worden uitgepakt"_qs);
        QVERIFY(meldingen.front().fout);
        // An empty DATA is the point here: no part of the member, not even its first 1000 bytes,
        // may stay behind under its name.
        QCOMPARE(InhoudVan(programma.filePath(u"DATA"_qs)), Mapinhoud{});
    }

    void gelukt()
    {
        Programmatoestand t;
        // Every entry gets an old name first, so the checks below can tell an entry that the scan
        // emptied from one that it never touched. The list counts from 1.
        for (int k = 1; k <= MaxNbestanden; ++k)
            t.Bestandenlijst[k] = u"oud.htm"_qs;
        Stapuitkomst<QList<Toernooikeuze>> keuze;
        // Four files but one tournament: the index page makes it a tournament, the menu page gives
        // its name, and the style sheet counts only as a file.
        HULP(keuze = Kies(t,
                          {{u"C2Index.htm"_qs, {}},
                           {u"C2Menu.htm"_qs, Pagina::Menu("Snelschaak")},
                           {u"C2R1Uitslagen.htm"_qs, {}},
                           {u"stijl.css"_qs, {}}}));
        QVERIFY(keuze.meldingen.isEmpty());
        QCOMPARE(keuze.waarde, (QList<Toernooikeuze>{{u'2', u"Snelschaak"_qs}}));
        QCOMPARE(t.Ntoernooien, 1);
        // The only page with results is that of round 1, so the first and the last round are both
        // 1.
        QCOMPARE(t.Toernooienlijst[1], Toernooi(u'2', u"Snelschaak"_qs, 1, 1));
        QCOMPARE(t.Bestandenlijst[1], u"C2Index.htm"_qs);
        QCOMPARE(t.Bestandenlijst[4], u"stijl.css"_qs);
        // Four files were found, so entry 5 is the first one past them. It and the very last entry
        // must be empty, without a trace of oud.htm.
        QCOMPARE(t.Bestandenlijst[5], QString());
        QCOMPARE(t.Bestandenlijst[MaxNbestanden], QString());
        // After a scan that offers a tournament both folders are the same. They part ways when a
        // later choice fails or is cancelled, as the last two tests show.
        QCOMPARE(t.WebsiteDir, t.Paginamap);
    }

    // A new scan overwrites only what it finds: later entries, the other fields
    // of an entry and the current choice stay until the user chooses again.
    void rest()
    {
        Programmatoestand t;
        // Plaats and Nspelers do not come from the scan. They are filled in here to see whether
        // they survive when entry 1 gets another number, name and rounds.
        TToernooi eerste = Toernooi(u'4', u"Oud"_qs, 2, 5);
        eerste.Plaats = u"Utrecht"_qs;
        eerste.Nspelers = 12;
        const TToernooi tweede = Toernooi(u'8', u"Ouder"_qs, 1, 3);
        t.Toernooienlijst[1] = eerste;
        t.Toernooienlijst[2] = tweede;
        t.Ntoernooien = 2;
        t.Toernooinr = 2;
        t.Toernooi = tweede;
        t.VoorbereidingenOK = true;

        HULP(Kies(
            t, {{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, Pagina::Menu("Open NK")}, {u"C1R1Uitslagen.htm"_qs, {}}}));
        QCOMPARE(t.Ntoernooien, 1);
        // The new number, name and rounds of C1 together with the place and the number of players
        // of the old entry: that mix is what entry 1 should hold.
        TToernooi verwacht = Toernooi(u'1', u"Open NK"_qs, 1, 1);
        verwacht.Plaats = u"Utrecht"_qs;
        verwacht.Nspelers = 12;
        QCOMPARE(t.Toernooienlijst[1], verwacht);
        QCOMPARE(t.Toernooienlijst[2], tweede);
        // The choice still points to entry 2 although the count is now 1, and that entry is
        // unchanged. Code that follows Toernooinr therefore cannot assume that it is at most
        // Ntoernooien.
        QCOMPARE(t.Toernooinr, 2);
        QCOMPARE(t.Toernooi, tweede);
        QVERIFY(t.VoorbereidingenOK);
    }

    // A failed scan tells why; how much of the state it changes depends on how far it got.
    void mislukt_data()
    {
        QTest::addColumn<Mapinhoud>("bestanden");
        QTest::addColumn<QString>("reden");
        QTest::addColumn<bool>("lijstenNieuw"); // the lists and the count take the (empty) outcome
        QTest::addColumn<QString>("bestand1"); // Bestandenlijst[1] afterwards
        QTest::addColumn<QString>("toernooi1"); // Toernooienlijst[1].Naam afterwards
        QTest::addColumn<QString>("toernooi2");

        // An empty folder is a completed scan with nothing in it: the count goes to 0, but the
        // first file name and the tournament entries keep their old text. Only the count tells
        // that they no longer hold.
        QTest::newRow("empty folder") << Mapinhoud{} << u"De map bevat geen bestanden."_qs << true << u"C1Index.htm"_qs
                                      << u"Oud"_qs << u"Ouder"_qs;
        // The index page is the file that passes the limit. The names were already being taken
        // over when the scan gave up, so entry 1 holds the new C7Index.htm while the tournaments
        // and their count are still the old ones.
        Mapinhoud teVeel = Opvulling(MaxNbestanden);
        teVeel.insert(u"C7Index.htm"_qs, {});
        QTest::newRow("more than 1000 files") << teVeel << u"De map bevat meer dan 1000 bestanden."_qs << false
                                              << u"C7Index.htm"_qs << u"Oud"_qs << u"Ouder"_qs;
        // With CA and C1 to C9 there are ten index pages, one more than the list can hold. The
        // entries are overwritten before the scan stops, and without menu pages the names become
        // "Toernooi 1" and "Toernooi 2".
        Mapinhoud tien{{u"CAIndex.htm"_qs, {}}};
        for (int n = 1; n <= MaxNtoernooien; ++n)
            tien.insert(QStringLiteral("C%1Index.htm").arg(n), {});
        QTest::newRow("a tenth tournament") << tien << u"De map bevat meer dan 9 toernooien (indexpagina's)."_qs
                                            << false << u"C1Index.htm"_qs << u"Toernooi 1"_qs << u"Toernooi 2"_qs;
    }
    void mislukt()
    {
        QFETCH(Mapinhoud, bestanden);
        QFETCH(QString, reden);
        QFETCH(bool, lijstenNieuw);
        QFETCH(QString, bestand1);
        QFETCH(QString, toernooi1);
        QFETCH(QString, toernooi2);
        Programmatoestand t;
        // This first scan supplies the old state, with two tournaments, against which each failing
        // row shows what was replaced and what stayed.
        HULP(Kies(t, TweeOudeToernooien));

        Stapuitkomst<QList<Toernooikeuze>> keuze;
        HULP(keuze = Kies(t, bestanden));
        QCOMPARE(keuze.meldingen, (Meldingen{{u"FOUT: geen bruikbare Websitebestanden-map"_qs, reden, true}}));
        // A scan that ran to its end gives a value, even an empty list, while one that broke off
        // gives none. The caller can tell the two apart although both come with the same error
        // headline.
        QCOMPARE(keuze.waarde.has_value(), lijstenNieuw);
        QCOMPARE(t.Ntoernooien, lijstenNieuw ? 0 : 2);
        QCOMPARE(t.Bestandenlijst[1], bestand1);
        QCOMPARE(t.Toernooienlijst[1].Naam, toernooi1);
        QCOMPARE(t.Toernooienlijst[2].Naam, toernooi2);
    }

    // With a tournament chosen, a folder that offers no round (DATA above the
    // pages, chosen by mistake) changes nothing, and the box says what stays.
    void verkeerdeMapNaEenKeuze_data()
    {
        QTest::addColumn<Mapinhoud>("bestanden");
        QTest::addColumn<QString>("melding");
        // Only the chosen folder itself is looked at: the index page one level down does not
        // count, and the report is no page of results.
        QTest::newRow("DATA above the pages") << Mapinhoud{{u"webpaginas/C1Index.htm"_qs, {}}, {u"Rapport.txt"_qs, {}}}
                                              << u"In de map %1 staan geen uitslagenpagina's."_qs;
        // Here a tournament is found, but without a page of results there is no round to choose,
        // so the folder is turned down all the same.
        QTest::newRow("an index page only") << Mapinhoud{{u"C1Index.htm"_qs, {}}, {u"C1Menu.htm"_qs, {}}}
                                            << u"In de map %1 staan geen uitslagenpagina's."_qs;
        // The same empty folder sets the count to 0 in mislukt, where nothing had been chosen.
        // With a tournament chosen the count and the lists have to stay.
        QTest::newRow("an empty folder") << Mapinhoud{} << u"FOUT: geen bruikbare Websitebestanden-map"_qs;
    }
    void verkeerdeMapNaEenKeuze()
    {
        QFETCH(Mapinhoud, bestanden);
        QFETCH(QString, melding);
        Programmatoestand t;
        HULP(Kies(t, TweeOudeToernooien));
        // The position in the offered list counts from 0 and the tournaments from 1, so choosing 0
        // makes Toernooinr 1, as the last check confirms.
        KiesToernooi(t, 0, u"Oud"_qs);
        const QString eerder = t.Paginamap;
        const int ntoernooien = t.Ntoernooien;
        const TToernooi eerste = t.Toernooienlijst[1];
        const QString bestand1 = t.Bestandenlijst[1];

        Stapuitkomst<QList<Toernooikeuze>> keuze;
        HULP(keuze = Kies(t, bestanden));
        QVERIFY(!keuze.waarde);
        QCOMPARE(keuze.meldingen.size(), 1);
        // Only some rows have a place for the folder, and QString::arg prints a warning when there
        // is none. The folder filled in is the wrong one just chosen, which WebsiteDir does take
        // over.
        QCOMPARE(keuze.meldingen[0].tekst, melding.contains(u"%1"_qs) ? melding.arg(Padtekst(t.WebsiteDir)) : melding);
        // Only the end is compared: what comes before it differs with the reason, while the
        // sentence about what stays has to close each of them and name the earlier folder.
        QVERIFY2(keuze.meldingen[0].toelichting.endsWith(
                     u"\nHet gekozen toernooi en de ronden blijven; de pagina's worden nog gelezen uit %1."_qs.arg(
                         Padtekst(eerder))),
                 qPrintable(keuze.meldingen[0].toelichting));
        QCOMPARE(t.Paginamap, eerder);
        // The folder shown to the user follows Paginamap, from which the pages are still read, and
        // not the folder that was turned down.
        QCOMPARE(Websitemaptekst(t), QDir::toNativeSeparators(eerder));
        QCOMPARE(t.Ntoernooien, ntoernooien);
        QCOMPARE(t.Toernooienlijst[1], eerste);
        QCOMPARE(t.Bestandenlijst[1], bestand1);
        QCOMPARE(t.Toernooinr, 1);
    }

    // A cancelled choice only empties WebsiteDir: the pages are still read from the folder chosen before.
    void geannuleerd()
    {
        Programmatoestand t;
        HULP(Kies(t, TweeOudeToernooien));
        const QString map = t.Paginamap;
        // An empty folder name is how a cancelled choice arrives. It is no error: there is no
        // message, and no value that would make the caller replace its list of tournaments.
        const Stapuitkomst<QList<Toernooikeuze>> keuze = KiesWebsitemap(t, {});
        QVERIFY(keuze.meldingen.isEmpty() && !keuze.waarde);
        QVERIFY(t.WebsiteDir.isEmpty());
        QCOMPARE(t.Paginamap, map);
        QCOMPARE(t.Ntoernooien, 2);
    }
};

// As the tests need no window, the messages are checked as values returned by the steps and no box
// is ever opened.
QTEST_GUILESS_MAIN(TstWebsitestappen)
#include "tst_websitestappen.moc"
