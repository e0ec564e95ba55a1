// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FIDE's list, its ZIP or its text, taken in as the three FIDE lists: known by
// its header, not its name, and all three replaced together or none.

#include "Fideregels.h"
#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Lijstimport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs NeemLijstOver on files written to temporary folders and compares the program folder
// afterwards with what it should hold. Tekst is the source, Nieuw the three lists it must give and
// Oud what the folder holds beforehand. Each row of inlezen_data names the reason expected: empty
// means Nieuw laid over Oud, anything else means Oud as it was. The last test puts a damaged line
// in a longer text and checks the note that comes with success.
const QByteArray Tekst =
    Fidekop() + "\r\n"
    + Fideregel(
        {"1503014", "Carlsen, Magnus", "NOR", "M", "GM", "", {"2830", "2823", "2886"}, {"9", "", "12"}, "1990", ""})
    + "\r\n" + Fideregel({"1000001", "Bos, Els", "NED", "F", "", "WFM", {"1987", "", ""}, {}, "2001", "w"}) + "\r\n";

const QByteArray Kop = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n";
// Ratings and game counts go to the lists by position: 2830 with 9 games to classical, 2823
// without games to rapid, 2886 with 12 to blitz. Bos has just a classical rating, yet stands in
// all three lists with the field empty. Her F becomes V, and WFM fills the title because her first
// title field is empty.
const Mapinhoud Nieuw{
    {u"LIJSTEN/FIDE-KLASSIEK.csv"_qs,
     Kop + "1503014;Carlsen, Magnus;GM;NOR;2830;9;1990;M\r\n1000001;Bos, Els;WFM;NED;1987;;2001;V\r\n"},
    {u"LIJSTEN/FIDE-RAPID.csv"_qs,
     Kop + "1503014;Carlsen, Magnus;GM;NOR;2823;;1990;M\r\n1000001;Bos, Els;WFM;NED;;;2001;V\r\n"},
    {u"LIJSTEN/FIDE-SNEL.csv"_qs,
     Kop + "1503014;Carlsen, Magnus;GM;NOR;2886;12;1990;M\r\n1000001;Bos, Els;WFM;NED;;;2001;V\r\n"},
};
// KLASSIEK.csv is not one of the three FIDE lists, so it must come through a successful import
// unchanged too.
const Mapinhoud Oud{{u"LIJSTEN/FIDE-KLASSIEK.csv"_qs, "oud klassiek"},
                    {u"LIJSTEN/FIDE-RAPID.csv"_qs, "oud rapid"},
                    {u"LIJSTEN/FIDE-SNEL.csv"_qs, "oud snel"},
                    {u"LIJSTEN/KLASSIEK.csv"_qs, "de KNSB-lijst"}};

const QDateTime Lijstdatum(QDate(2026, 11, 30), QTime(23, 0), Qt::UTC);

} // namespace

class TstFideimport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inlezen_data()
    {
        QTest::addColumn<QChar>("soort");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QString>("reden"); // empty: taken in
        // The member carries Lijstdatum, the same time inlezen() gives the file on disk, so one
        // expected date serves ZIP and text rows alike.
        const auto zip = [](const QString &lid, const QByteArray &inhoud) {
            return Zipbytes({{lid, inhoud, Testlid::Ingepakt, Lijstdatum.toSecsSinceEpoch()}});
        };
        QTest::newRow("FIDE's ZIP") << QChar(u'F') << u"players_list.zip"_qs << zip(u"players_list_foa.txt"_qs, Tekst)
                                    << QString();
        // soort picks the name handed back, not what is written: with Q all three lists are still
        // replaced.
        QTest::newRow("the ZIP and its member renamed, as rapid")
            << QChar(u'Q') << u"fide november.zip"_qs << zip(u"lijst.txt"_qs, Tekst) << QString();
        QTest::newRow("the text itself, as blitz") << QChar(u'B') << u"players_list_foa.txt"_qs << Tekst << QString();
        QTest::newRow("the text named .csv") << QChar(u'F') << u"fide.csv"_qs << Tekst << QString();
        QTest::newRow("the national list's ZIP")
            << QChar(u'F') << u"KLASSIEK.zip"_qs
            << zip(u"KLASSIEK.csv"_qs, "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n")
            << u"het bestand is geen FIDE-lijst: de eerste regel is niet de kopregel van FIDE's lijst, die \"ID "
               "Number\" heeft vanaf teken 1"_qs;
        QTest::newRow("a ZIP whose list is in a folder")
            << QChar(u'F') << u"players_list.zip"_qs << zip(u"lijst/players_list_foa.txt"_qs, Tekst)
            << u"het ZIP-bestand bevat geen bestand buiten een map; FIDE's lijst is één tekstbestand"_qs;
        QTest::newRow("a ZIP whose list breaks off")
            << QChar(u'F') << u"players_list.zip"_qs << zip(u"players_list_foa.txt"_qs, Fidekop() + "\r\n")
            << u"de FIDE-lijst bevat geen spelers"_qs;
        QTest::newRow("an empty file") << QChar(u'F') << u"players_list_foa.txt"_qs << QByteArray()
                                       << u"het bestand is leeg"_qs;
        // A ZIP's directory stands at its end, so the first 100 bytes lack it.
        QTest::newRow("a damaged ZIP") << QChar(u'F') << u"players_list.zip"_qs
                                       << zip(u"players_list_foa.txt"_qs, Tekst).left(100)
                                       << u"het bestand is geen ZIP-archief"_qs;
    }
    void inlezen()
    {
        QFETCH(QChar, soort);
        QFETCH(QString, naam);
        QFETCH(QByteArray, bestand);
        QFETCH(QString, reden);
        QTemporaryDir programma;
        QTemporaryDir downloads;
        HULP(Maak(programma.path(), Oud));
        HULP(Maak(downloads.path(), {{naam, bestand}}));
        const QString pad = downloads.filePath(naam);
        QFile bron(pad);
        // ReadWrite, because setFileTime needs an open file and WriteOnly alone would empty it.
        QVERIFY(bron.open(QIODevice::ReadWrite) && bron.setFileTime(Lijstdatum, QFileDevice::FileModificationTime));
        bron.close();

        const Resultaat<Nieuwelijst> gelezen = NeemLijstOver(soort, pad, programma.filePath(u"LIJSTEN"_qs));
        QCOMPARE(gelezen.reden(), reden);
        Mapinhoud verwacht = Oud;
        if (reden.isEmpty()) {
            const QString lijst = soort == u'F' ? u"FIDE-KLASSIEK.csv"_qs
                : soort == u'Q'                 ? u"FIDE-RAPID.csv"_qs
                                                : u"FIDE-SNEL.csv"_qs;
            QCOMPARE(*gelezen, (Nieuwelijst{lijst, {}}));
            verwacht.insert(Nieuw);
            for (const QString &lijstnaam : {u"FIDE-KLASSIEK.csv"_qs, u"FIDE-RAPID.csv"_qs, u"FIDE-SNEL.csv"_qs})
                QCOMPARE(QFileInfo(programma.filePath(u"LIJSTEN/"_qs + lijstnaam)).lastModified(), Lijstdatum);
        }
        // InhoudVan lists the folder itself as well, under a name ending in a slash. As the whole
        // program folder is compared, a file left behind by the import would fail the test too.
        verwacht.insert(u"LIJSTEN/"_qs, {});
        QCOMPARE(InhoudVan(programma.path()), verwacht);
        QCOMPARE(InhoudVanBestand(pad), bestand);
    }

    // Damaged lines are passed over and named below the message of success.
    void beschadigdeRegel()
    {
        QByteArray tekst = Tekst;
        for (int i = 0; i < 150; ++i)
            tekst += Fideregel({QByteArray::number(3000000 + i), "Speler, Een"}) + "\r\n";
        tekst += "1234567        Kapot\r\n";
        QTemporaryDir programma;
        HULP(Maak(programma.path(), {{u"players_list_foa.txt"_qs, tekst}, {u"LIJSTEN/"_qs, {}}}));
        const Resultaat<Nieuwelijst> gelezen =
            NeemLijstOver(u'F', programma.filePath(u"players_list_foa.txt"_qs), programma.filePath(u"LIJSTEN"_qs));
        QVERIFY2(gelezen, qPrintable(gelezen.reden()));
        QCOMPARE(gelezen->opmerking,
                 u"1 beschadigde regels van de FIDE-lijst zijn overgeslagen (regel 154: de regel is te kort (20 "
                 "tekens))."_qs);
        // The header, two players and 150 added ones make 153 lines; the added ones are given no
        // rating, yet they count.
        QCOMPARE(InhoudVanBestand(programma.filePath(u"LIJSTEN/FIDE-SNEL.csv"_qs)).count('\n'), 153);
    }
};

QTEST_GUILESS_MAIN(TstFideimport)
#include "tst_fideimport.moc"
