// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list the director already has: a ZIP goes through the download's checks,
// a CSV must look like a rating list; a failure keeps the previous list.

#include "Hulp.h"
#include "Testarchief.h"
#include "Testbestanden.h"
#include "ratinglist/Lijstimport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Plain ASCII, so its bytes are the same in Windows-1252 and in UTF-8: the kept list must equal it
// byte for byte, with no note about a conversion.
const QByteArray Lijst = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n"
                         "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n"
                         "8123456;Bos, Els;;NED;987;14;2009;V\r\n";
// The same list with accented names, as Windows-1252 and as UTF-8.
const QByteArray Ansilijst = "7012345;M\xFCller, Ren\xE9;;NED;1843;120;1971;M\r\n"
                             "8123456;Bos, Els;;NED;987;14;2009;V\r\n";
// The ü is the single byte FC above and C3 BC here, the é is E9 above and C3 A9 here, so this list
// must come out of the conversion exactly as Ansilijst.
const QByteArray Utf8lijst = "7012345;M\xC3\xBCller, Ren\xC3\xA9;;NED;1843;120;1971;M\r\n"
                             "8123456;Bos, Els;;NED;987;14;2009;V\r\n";

// What LIJSTEN holds before each row of inlezen. The contents are neither a real list nor a real
// archive, so a file that was replaced by mistake shows up in the comparison.
const Mapinhoud Oud{{u"LIJSTEN/KLASSIEK.csv"_qs, "oude lijst"}, {u"LIJSTEN/KLASSIEK.zip"_qs, "oud archief"}};

// Reads the bytes as UTF-8 first, so they must be valid UTF-8 or characters are lost. The encoder
// writes no byte-order mark by default; a row that wants one puts it in front itself.
QByteArray Utf16(const QByteArray &bytes, QStringEncoder::Encoding codering)
{
    QStringEncoder naar(codering);
    return naar(QString::fromUtf8(bytes));
}

// The fixed seed gives the same bytes on every run. Only whole 32-bit words are filled, 4000 / 4 =
// 1000 of them, so lengte must be a multiple of four or the last bytes stay uninitialized.
QByteArray Willekeurig(qsizetype lengte)
{
    QByteArray bytes(lengte, Qt::Uninitialized);
    QRandomGenerator(17).fillRange(reinterpret_cast<quint32 *>(bytes.data()), lengte / 4);
    return bytes;
}

} // namespace

// Both tests fill a temporary program folder, let NeemLijstOver take a file for kind K into its
// LIJSTEN, and compare the whole folder afterwards. That way a work file left behind fails a test
// just as a wrong list does.
class TstLijstimport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A ZIP and a CSV pass the same checks; the list is kept in Windows-1252,
    // the code page of the results pages, so that accented names still match.
    void inlezen_data()
    {
        // The name the file gets in the downloads folder. It must not decide how the file is read;
        // the row with a ZIP named .csv checks that.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<QByteArray>("lijst"); // as kept in LIJSTEN
        QTest::addColumn<QString>("reden"); // empty: taken as the list
        QTest::addColumn<QString>("opmerking"); // below the message of success
        // Expected only where bytes were really converted: the ASCII list and the one already in
        // Windows-1252 are taken without it.
        const QString omgezet = u"De lijst was in UTF-8 opgeslagen en is omgezet."_qs;
        // The member is called KLASSIEK.csv because that is the list kind K asks for, the one kind
        // inlezen imports.
        const auto zip = [](const QByteArray &lijst) { return Zipbytes({{u"KLASSIEK.csv"_qs, lijst}}); };
        const QString geenTekst = u"de lijst is geen tekstbestand"_qs;
        const QString utf16 = u"de lijst is opgeslagen als UTF-16-tekst, niet als ANSI- of UTF-8-tekst"_qs;
        const QString komma = u"de velden zijn door komma's gescheiden, niet door puntkomma's"_qs;
        // The same two players, their names quoted because they contain a comma themselves. Only
        // the separator is wrong, so the reason must be about that.
        const QByteArray kommalijst = "Relatienummer,Naam,Titel,Federatie,Rating,Partijen,Geboortejaar,Sekse\r\n"
                                      "7012345,\"De Wit, Jan\",,NED,1843,120,1971,M\r\n"
                                      "8123456,\"Bos, Els\",,NED,987,14,2009,V\r\n";
        const QByteArray buitenAnsi = "7012345;Szab\xC3\xB3, \xC5\x90rs;;HUN;1843;120;1971;M\r\n"
                                      "8123456;Bos, Els;;NED;987;14;2009;V\r\n";
        const QString buitenAnsiReden = u"de lijst is in UTF-8 opgeslagen en regel 1 heeft het teken \"\u0150\", dat "
                                        "niet in Windows-1252 (de tekenset van de uitslagen) past"_qs;

        QTest::newRow("ZIP with the list") << u"lijst.zip"_qs << zip(Lijst) << Lijst << QString() << QString();
        // The member is found whatever its letter case, and is still kept as KLASSIEK.csv; the
        // second member must not end up in LIJSTEN.
        QTest::newRow("ZIP whose list is named in other letter case")
            << u"download.zip"_qs << Zipbytes({{u"Klassiek.csv"_qs, Lijst}, {u"leesmij.txt"_qs, "x"}}) << Lijst
            << QString() << QString();
        // The content is a good list, but under the name of another kind, so it must not pass for
        // the classical one.
        QTest::newRow("ZIP without the list") << u"rapid.zip"_qs << Zipbytes({{u"RAPID.csv"_qs, Lijst}}) << QByteArray()
                                              << u"het ZIP-bestand bevat geen KLASSIEK.csv"_qs << QString();
        // KLASSIEK.csv is missing here too, yet the general reason of the row above would not
        // help: this one tells the director what to choose instead.
        QTest::newRow("FIDE's ZIP") << u"players_list.zip"_qs
                                    << Zipbytes({{u"players_list_foa.txt"_qs, "ID Number Name"}}) << QByteArray()
                                    << u"het ZIP-bestand is de lijst van de FIDE, niet KLASSIEK.csv; kies in stap 1 "
                                       "een FIDE-soort om haar te gebruiken"_qs
                                    << QString();
        QTest::newRow("ZIP named .csv") << u"lijst.csv"_qs << zip(Lijst) << Lijst << QString() << QString();
        QTest::newRow("ZIP whose list is random bytes")
            << u"lijst.zip"_qs << zip(Willekeurig(4000)) << QByteArray() << geenTekst << QString();
        QTest::newRow("ZIP whose list is UTF-16")
            << u"lijst.zip"_qs << zip(Utf16(Lijst, QStringEncoder::Utf16LE)) << QByteArray() << utf16 << QString();
        QTest::newRow("ZIP whose list is empty")
            << u"lijst.zip"_qs << zip({}) << QByteArray() << u"de lijst is leeg"_qs << QString();
        // Only the unpacked list is converted; the archive beside it is kept with the bytes it
        // came with.
        QTest::newRow("ZIP whose list is UTF-8")
            << u"lijst.zip"_qs << zip(Utf8lijst) << Ansilijst << QString() << omgezet;
        QTest::newRow("ZIP whose list is comma-separated")
            << u"lijst.zip"_qs << zip(kommalijst) << QByteArray() << komma << QString();

        QTest::newRow("CSV") << u"KNSB-lijst december.csv"_qs << Lijst << Lijst << QString() << QString();
        QTest::newRow("CSV in Windows-1252") << u"lijst.csv"_qs << Ansilijst << Ansilijst << QString() << QString();
        QTest::newRow("CSV in UTF-8") << u"lijst.csv"_qs << Utf8lijst << Ansilijst << QString() << omgezet;
        // The mark itself must go as well: the expected list starts at the first digit, or the
        // first number would no longer match.
        QTest::newRow("CSV in UTF-8 with a byte-order mark")
            << u"lijst.csv"_qs << "\xEF\xBB\xBF" + Utf8lijst << Ansilijst << QString() << omgezet;
        QTest::newRow("CSV in UTF-8 with a character outside Windows-1252")
            << u"lijst.csv"_qs << buitenAnsi << QByteArray() << buitenAnsiReden << QString();
        // A lone FC is not valid UTF-8. Without the mark the same bytes are accepted as
        // Windows-1252, two rows of the same list further up; the mark is what makes them a
        // contradiction.
        QTest::newRow("CSV with a UTF-8 byte-order mark, the rest no UTF-8")
            << u"lijst.csv"_qs << "\xEF\xBB\xBF" + Ansilijst << QByteArray()
            << u"de lijst begint als UTF-8-tekst, maar is het niet"_qs << QString();
        QTest::newRow("CSV in UTF-16 with a byte-order mark")
            << u"lijst.csv"_qs << "\xFF\xFE" + Utf16(Lijst, QStringEncoder::Utf16LE) << QByteArray() << utf16
            << QString();
        // In this encoding each ASCII character has a zero byte before it, so the file resembles
        // the binary one below, but the reason must still name UTF-16.
        QTest::newRow("CSV in UTF-16 big-endian without a byte-order mark")
            << u"lijst.csv"_qs << Utf16(Lijst, QStringEncoder::Utf16BE) << QByteArray() << utf16 << QString();
        QTest::newRow("CSV comma-separated") << u"lijst.csv"_qs << kommalijst << QByteArray() << komma << QString();
        // Text without a fault in its encoding, so it gets as far as the look at the lines: three
        // of them, none with seven fields.
        QTest::newRow("HTML page renamed .csv")
            << u"lijst.csv"_qs << QByteArray("<html>\r\n<body>Pagina niet gevonden</body>\r\n</html>\r\n")
            << QByteArray()
            << u"de lijst lijkt geen ratinglijst: van de 3 regels hebben er 0 minstens zeven velden met een "
               "relatienummer vooraan"_qs
            << QString();
        // The length is passed because the constructor would otherwise stop at the zero byte.
        // Apart from that byte the line has a number in front and seven fields, so the byte alone
        // must get it refused.
        QTest::newRow("binary file") << u"lijst.csv"_qs << QByteArray("7012345;a;b;c;d;e;f\0g\r\n", 22) << QByteArray()
                                     << geenTekst << QString();
        QTest::newRow("random bytes") << u"lijst.csv"_qs << Willekeurig(4000) << QByteArray() << geenTekst << QString();
        QTest::newRow("empty file") << u"lijst.csv"_qs << QByteArray() << QByteArray() << u"de lijst is leeg"_qs
                                    << QString();
    }
    void inlezen()
    {
        QFETCH(QString, naam);
        QFETCH(QByteArray, bestand);
        QFETCH(QByteArray, lijst);
        QFETCH(QString, reden);
        QFETCH(QString, opmerking);
        QTemporaryDir programma;
        QTemporaryDir downloads;
        HULP(Maak(programma.path(), Oud));
        HULP(Maak(downloads.path(), {{naam, bestand}}));
        const QString pad = downloads.filePath(naam);
        const QDateTime gemaakt(QDate(2026, 12, 1), QTime(8, 0));
        QFile bron(pad);
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. The time can
        // only be set while the file is open.
        QVERIFY(bron.open(QIODevice::ReadWrite) && bron.setFileTime(gemaakt, QFileDevice::FileModificationTime));
        bron.close();

        const Resultaat<Nieuwelijst> gelezen = NeemLijstOver(u'K', pad, programma.filePath(u"LIJSTEN"_qs));
        // The reason is empty on success, so this one comparison covers both outcomes.
        QCOMPARE(gelezen.reden(), reden);
        QCOMPARE(InhoudVanBestand(pad), bestand); // copied, never moved
        Mapinhoud verwacht = Oud;
        if (reden.isEmpty()) {
            // Dereferencing needs a success, hence inside the if. The extra parentheses keep the
            // macro from splitting its arguments at the comma between the braces.
            QCOMPARE(*gelezen, (Nieuwelijst{u"KLASSIEK.csv"_qs, opmerking}));
            verwacht.insert(u"LIJSTEN/KLASSIEK.csv"_qs, lijst);
            // The first bytes tell a ZIP, not the name. Its archive replaces the old one; a CSV
            // leaves the old KLASSIEK.zip where it was and passes its own modification time on to
            // the kept list.
            if (bestand.startsWith("PK"))
                verwacht.insert(u"LIJSTEN/KLASSIEK.zip"_qs, bestand);
            else
                QCOMPARE(QFileInfo(programma.filePath(u"LIJSTEN/KLASSIEK.csv"_qs)).lastModified(), gemaakt);
        }
        // InhoudVan lists the folder itself as well, as a name with a slash and no content; Oud
        // has only the files.
        verwacht.insert(u"LIJSTEN/"_qs, {});
        QCOMPARE(InhoudVan(programma.path()), verwacht);
    }

    // The list in LIJSTEN itself, chosen again after it was saved there as
    // UTF-8, is put into Windows-1252 in its place.
    void deLijstInLijsten()
    {
        QTemporaryDir programma;
        HULP(Maak(programma.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, Utf8lijst}}));
        const QString lijsten = programma.filePath(u"LIJSTEN"_qs);
        const Resultaat<Nieuwelijst> gelezen = NeemLijstOver(u'K', lijsten + u"/KLASSIEK.csv"_qs, lijsten);
        QVERIFY2(gelezen, qPrintable(gelezen.reden()));
        // No KLASSIEK.zip may appear, and the list must survive being source and target at once.
        QCOMPARE(InhoudVan(programma.path()),
                 (Mapinhoud{{u"LIJSTEN/"_qs, {}}, {u"LIJSTEN/KLASSIEK.csv"_qs, Ansilijst}}));
    }
};

// Runs without a display, as no test here needs a window. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstLijstimport)
#include "tst_lijstimport.moc"
