// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Koppelingen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Nummers = QHash<QString, QString>;

} // namespace

// Checks how a semicolon-separated file of player names and numbers is read, filtered, rewritten
// and refused. Qt Test calls each slot ending in _data first and then runs its namesake once per
// row, handing over values through the named columns. Tests that touch files build them in a fresh
// temporary folder, so no state passes from one row or test to the next and their order does not
// matter. Results are taken as a value or a reason, and the save tests compare what is on disk
// afterwards, so a refusal must also leave the files as they were.
class TstKoppelingen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lezen_data()
    {
        // QFETCH in lezen() looks columns up by these names and types, so a column renamed or
        // retyped here has to change there too.
        QTest::addColumn<QByteArray>("bestand"); // empty: no file
        QTest::addColumn<Nummers>("nummers");
        QTest::addColumn<QStringList>("slecht");
        QTest::newRow("no file yet") << QByteArray() << Nummers() << QStringList();
        // Unless the mark is skipped, the first line does not start with # and ends up among the
        // bad lines. The blank line must not be reported either.
        QTest::newRow("links and comments, a byte-order mark")
            << QByteArray("\xEF\xBB\xBF# Koppelingen\r\nMaria Smit, Anna;8789012\r\n\r\nGast, Onbekende;8000001\r\n")
            << Nummers{{u"Maria Smit, Anna"_qs, u"8789012"_qs}, {u"Gast, Onbekende"_qs, u"8000001"_qs}}
            << QStringList();
        // The split is at the last semicolon: the first one belongs to the name, and only 7000001
        // is the number.
        QTest::newRow("UTF-8 name with a ;")
            << QByteArray("Zo\xC3\xAB; de tweede, Ans;7000001\n")
            << Nummers{{u"Zo\u00eb; de tweede, Ans"_qs, u"7000001"_qs}} << QStringList();
        QTest::newRow("a later line for the same name counts")
            << QByteArray("Wit, Jan;7000001\nWit, Jan;7000002\n") << Nummers{{u"Wit, Jan"_qs, u"7000002"_qs}}
            << QStringList();
        // Such a name stays in the result with an empty number, which differs from a name that is
        // absent. A number of only spaces, as for Kok, counts as empty too.
        QTest::newRow("a name without a number: no line for the player")
            << QByteArray("Wit, Jan;7000001\nBos, Els;\r\nKok, Ko; \n")
            << Nummers{{u"Wit, Jan"_qs, u"7000001"_qs}, {u"Bos, Els"_qs, QString()}, {u"Kok, Ko"_qs, QString()}}
            << QStringList();
        QTest::newRow("bad lines named, good ones used")
            << QByteArray("Wit, Jan;7000001\ngeen koppeling\nBos, Els;abc\nM\xFCller, Ren\xE9;7000003\n;7000004\n")
            << Nummers{{u"Wit, Jan"_qs, u"7000001"_qs}}
            << QStringList{u"regel 2: geen naam, \";\" en relatienummer"_qs,
                           u"regel 3: \"abc\" is geen relatienummer"_qs, u"regel 4: geen UTF-8-tekst"_qs,
                           u"regel 5: geen naam, \";\" en relatienummer"_qs};
    }
    void lezen()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(Nummers, nummers);
        QFETCH(QStringList, slecht);
        QTemporaryDir map;
        // Without a file the reading still has to succeed, with no links and no bad lines.
        if (!bestand.isEmpty())
            HULP(Maak(map.path(), {{u"KOPPELINGEN.csv"_qs, bestand}}));
        const Resultaat<Koppelingen> koppelingen = LeesKoppelingen(map.filePath(u"KOPPELINGEN.csv"_qs));
        // A failed QVERIFY2 returns from the test, so the arrows below are reached only when there
        // is a value.
        QVERIFY2(koppelingen, qPrintable(koppelingen.reden()));
        QCOMPARE(koppelingen->nummers, nummers);
        QCOMPARE(koppelingen->slecht, slecht);
    }

    // A report keeps the links of its own players only; bad lines are named all the same.
    void alleenVoor()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(),
                  {{u"KOPPELINGEN.csv"_qs, "Wit, Jan;7000001\nBos, Els;8000002\nkapot\nKok, Ko;7000005\n"}}));
        const Resultaat<Koppelingen> koppelingen =
            LeesKoppelingen(map.filePath(u"KOPPELINGEN.csv"_qs), QSet<QString>{u"Kok, Ko"_qs, u"Wit, Jan"_qs});
        QVERIFY2(koppelingen, qPrintable(koppelingen.reden()));
        // Bos, Els has a good line but is not in the set, so it turns up neither among the links
        // nor among the bad lines. The extra parentheses keep the macro from splitting its
        // arguments at the commas inside the braces.
        QCOMPARE(koppelingen->nummers, (Nummers{{u"Wit, Jan"_qs, u"7000001"_qs}, {u"Kok, Ko"_qs, u"7000005"_qs}}));
        QCOMPARE(koppelingen->slecht, QStringList{u"regel 3: geen naam, \";\" en relatienummer"_qs});
    }

    // A choice replaces its name's line and adds the others at the end; an
    // undone link takes its name's lines away; every other line, the bad ones
    // too, stays as it stands.
    void bewaren_data()
    {
        QTest::addColumn<QByteArray>("voor"); // empty: no file
        QTest::addColumn<Nummers>("nieuw");
        QTest::addColumn<QStringList>("weg");
        QTest::addColumn<QByteArray>("na"); // empty: no file
        // A QHash has no fixed order, yet the rows below expect exact bytes. Added names therefore
        // have to be written in sorted order, Bos before Wit.
        const Nummers nieuw{{u"Wit, Jan"_qs, u"7000009"_qs}, {u"Bos, Els"_qs, u"8000002"_qs}};
        // Mixed line ends, a name that occurs twice and a last line without an end: a save has to
        // cope with these together.
        const QByteArray eigen =
            "# mijn koppelingen\nWit, Jan;7000001\ngeen koppeling\nKok, Ko;7000005\r\nWit, Jan;7000002";
        QTest::newRow("first links") << QByteArray() << nieuw << QStringList()
                                     << QByteArray("Bos, Els;8000002\r\nWit, Jan;7000009\r\n");
        // The first line of Wit, Jan gets the new number in its old place and the last line goes.
        // Written lines end in \r\n, while kept lines keep the end they had.
        QTest::newRow("a name's line replaced, its second line gone, other lines kept")
            << eigen << nieuw << QStringList()
            << QByteArray("# mijn koppelingen\nWit, Jan;7000009\r\ngeen koppeling\nKok, Ko;7000005\r\n"
                          "Bos, Els;8000002\r\n");
        // Undoing removes both lines of Wit, Jan. A name that has no line is no error.
        QTest::newRow("links undone, the bad line kept")
            << eigen << Nummers() << QStringList{u"Wit, Jan"_qs, u"Kok, Ko"_qs, u"Nooit, Gekoppeld"_qs}
            << QByteArray("# mijn koppelingen\ngeen koppeling\n");
        // Wit, Jan is in both lists, and the new link wins over the undoing.
        QTest::newRow("one link undone, another added, a name in both keeps its new link")
            << eigen << Nummers{{u"Bos, Els"_qs, u"8000002"_qs}, {u"Wit, Jan"_qs, u"7000009"_qs}}
            << QStringList{u"Kok, Ko"_qs, u"Wit, Jan"_qs}
            << QByteArray("# mijn koppelingen\nWit, Jan;7000009\r\ngeen koppeling\nBos, Els;8000002\r\n");
        // An empty number is written as a name with a bare semicolon, the form lezen_data reads
        // back. Both lines of Wit, Jan stay because that name is not touched; the last one only
        // gains the \n it lacked.
        QTest::newRow("a link to no line replaces the player's number")
            << eigen << Nummers{{u"Kok, Ko"_qs, QString()}} << QStringList()
            << QByteArray("# mijn koppelingen\nWit, Jan;7000001\ngeen koppeling\nKok, Ko;\r\nWit, Jan;7000002\n");
        QTest::newRow("nothing to undo, no file made")
            << QByteArray() << Nummers() << QStringList{u"Wit, Jan"_qs} << QByteArray();
    }
    void bewaren()
    {
        QFETCH(QByteArray, voor);
        QFETCH(Nummers, nieuw);
        QFETCH(QStringList, weg);
        QFETCH(QByteArray, na);
        QTemporaryDir map;
        if (!voor.isEmpty())
            HULP(Maak(map.path(), {{u"KOPPELINGEN.csv"_qs, voor}}));
        const Resultaat<void> bewaard = BewaarKoppelingen(map.filePath(u"KOPPELINGEN.csv"_qs), nieuw, weg);
        QVERIFY2(bewaard, qPrintable(bewaard.reden()));
        const Mapinhoud verwacht = na.isEmpty() ? Mapinhoud() : Mapinhoud{{u"KOPPELINGEN.csv"_qs, na}};
        // Comparing the folder's content rather than one file also shows a file that should not
        // have been made.
        QCOMPARE(InhoudVan(map.path()), verwacht);
    }

    // Every name that would not read back as its own link is refused.
    void onthoudbezwaar_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bezwaar"); // empty: none
        QTest::newRow("a player's name") << u"Zo\u00eb; de tweede, Ans"_qs << QString();
        QTest::newRow("# inside") << u"Kok #2, Ko"_qs << QString();
        QTest::newRow("starting with #")
            << u"#Kok, Ko"_qs
            << u"een naam die met # begint kan niet worden onthouden, want het bestand leest die regel als "
               "commentaar"_qs;
        QTest::newRow("empty") << QString() << u"een lege naam kan niet worden onthouden"_qs;
        QTest::newRow("with a line end") << u"Kok,\r Ko"_qs
                                         << u"een naam met een regeleinde kan niet worden onthouden"_qs;
        // Each of these characters takes two bytes in UTF-8, so the bound counts characters, not
        // bytes. The line of some 2000 bytes stays below the 4096 that reading accepts.
        QTest::newRow("1000 characters") << QString(1000, u'\u00e9') << QString();
        QTest::newRow("1001 characters") << QString(1001, u'a')
                                         << u"een naam van meer dan 1000 tekens kan niet worden onthouden"_qs;
    }
    void onthoudbezwaar()
    {
        QFETCH(QString, naam);
        QFETCH(QString, bezwaar);
        const Resultaat<void> gekeurd = KeurOnthoudnaam(naam);
        // A name that passes gives an empty reason, so one column serves both outcomes.
        QCOMPARE(gekeurd.reden(), bezwaar);
        QCOMPARE(gekeurd.gelukt(), bezwaar.isEmpty());
        if (!bezwaar.isEmpty())
            return;
        // What may be remembered reads back as the same link.
        QTemporaryDir map;
        const QString pad = map.filePath(u"KOPPELINGEN.csv"_qs);
        const Resultaat<void> bewaard = BewaarKoppelingen(pad, {{naam, u"7000001"_qs}});
        QVERIFY2(bewaard, qPrintable(bewaard.reden()));
        const Resultaat<Koppelingen> gelezen = LeesKoppelingen(pad);
        QVERIFY2(gelezen, qPrintable(gelezen.reden()));
        QCOMPARE(gelezen->nummers, (Nummers{{naam, u"7000001"_qs}}));
    }

    // The file is read within bounds whatever it claims to be: a file of /proc
    // says it holds nothing and may give any amount. Past the first hundred,
    // bad lines are only counted.
    void grenzen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("reden"); // %1: the path; empty: read
        QTest::addColumn<int>("slecht"); // bad lines; -1: more than are named
        QTest::newRow("more than 16 MB") << u"groot.csv"_qs << u"\"%1\" is groter dan 16 MB"_qs << 0;
        QTest::newRow("a line of 5000 bytes")
            << u"lange-regel.csv"_qs << u"\"%1\" kan niet worden gelezen: een regel is langer dan 4096 bytes"_qs << 0;
        QTest::newRow("FIFO") << u"fifo.csv"_qs << u"\"%1\" is geen gewoon bestand"_qs << 0;
        QTest::newRow("100 bad lines") << u"honderd.csv"_qs << QString() << 100;
        QTest::newRow("250 bad lines") << u"slecht.csv"_qs << QString() << 250;
        QTest::newRow("link to a file of /proc") << u"proc.csv"_qs << QString() << -1;
    }
    void grenzen()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QFETCH(QString, naam);
        QFETCH(QString, reden);
        QFETCH(int, slecht);
        QTemporaryDir map;
        // A good link comes first in the files made here, which moves each bad line one number
        // down.
        const QByteArray link = "Wit, Jan;7000001\n";
        HULP(Maak(map.path(),
                  {{u"lange-regel.csv"_qs, link + QByteArray(5000, 'x') + "\n"},
                   {u"honderd.csv"_qs, link + QByteArray("geen koppeling\n").repeated(100)},
                   {u"slecht.csv"_qs, link + QByteArray("geen koppeling\n").repeated(250)}}));
        QFile groot(map.filePath(u"groot.csv"_qs));
        // One byte over 16 MB, the smallest size that has to be refused.
        QVERIFY(groot.open(QIODevice::WriteOnly) && groot.resize(16 * 1024 * 1024 + 1)); // sparse: takes no room
        // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading would
        // hang here instead of failing.
        QVERIFY(MaakFifo(map.filePath(u"fifo.csv"_qs)));
        // Some thousands of lines of which none is a link.
        QVERIFY(QFile::link(u"/proc/self/smaps"_qs, map.filePath(u"proc.csv"_qs)));

        const QString pad = map.filePath(naam);
        const Resultaat<Koppelingen> koppelingen = LeesKoppelingen(pad);
        // For the rows that are read, reden is empty and arg() leaves it empty, which matches the
        // reason of a success.
        QCOMPARE(koppelingen.reden(), reden.arg(QDir::toNativeSeparators(pad)));
        if (!koppelingen)
            return;
        // The list stops at 100 while the count goes on: 250 bad lines give 100 texts and
        // aantalSlecht 250.
        QCOMPARE(koppelingen->slecht.size(), std::min<qsizetype>(koppelingen->aantalSlecht, 100));
        if (slecht >= 0)
            QCOMPARE(koppelingen->aantalSlecht, slecht);
        else
            QVERIFY(koppelingen->aantalSlecht > 100);
        QCOMPARE(koppelingen->slecht.last(),
                 QStringLiteral("regel %1: geen naam, \";\" en relatienummer").arg(slecht >= 0 ? 101 : 100));
    }

    // A save that would make the file too long, or a name that would read back
    // as a comment, is refused before anything is written.
    void bewarenGeweigerd_data()
    {
        QTest::addColumn<QByteArray>("voor");
        QTest::addColumn<Nummers>("nieuw");
        QTest::addColumn<QString>("reden");
        // Ten bytes below the bound: a link line takes more.
        const QByteArray kilobyte = "# " + QByteArray(1021, 'x') + "\n";
        // The repeated lines of 1024 bytes and a last one of 1014 come to 16 MB less 10 bytes. The
        // new line, "Wit, Jan;7000009" with \r\n, takes 18 and so passes the bound by 8.
        QTest::newRow("file near its bound")
            << kilobyte.repeated(16 * 1024 - 1) + "# " + QByteArray(1024 - 3 - 10, 'x') + "\n"
            << Nummers{{u"Wit, Jan"_qs, u"7000009"_qs}}
            << u"de koppelingen zijn niet bewaard, want het bestand zou groter worden dan 16 MB"_qs;
        QTest::newRow("name starting with #")
            << QByteArray("Wit, Jan;7000001\n") << Nummers{{u"#Kok, Ko"_qs, u"7000005"_qs}}
            << u"de koppelingen zijn niet bewaard: een naam die met # begint kan niet worden onthouden, want het "
               "bestand leest die regel als commentaar (\"#Kok, Ko\")"_qs;
        // The space at the end is enough for a refusal: a number to be saved is not trimmed first.
        QTest::newRow("a number that is none")
            << QByteArray("Wit, Jan;7000001\n") << Nummers{{u"Kok, Ko"_qs, u"7000005 "_qs}}
            << u"de koppelingen zijn niet bewaard: \"7000005 \" is geen relatienummer (voor \"Kok, Ko\")"_qs;
    }
    void bewarenGeweigerd()
    {
        QFETCH(QByteArray, voor);
        QFETCH(Nummers, nieuw);
        QFETCH(QString, reden);
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"KOPPELINGEN.csv"_qs, voor}}));
        const QString pad = map.filePath(u"KOPPELINGEN.csv"_qs);
        // Shows that the existing file is readable, so the refusal below comes from the save
        // itself.
        QVERIFY(LeesKoppelingen(pad));
        const Resultaat<void> bewaard = BewaarKoppelingen(pad, nieuw);
        QCOMPARE(bewaard.reden(), reden);
        QCOMPARE(InhoudVan(map.path()), (Mapinhoud{{u"KOPPELINGEN.csv"_qs, voor}}));
    }

    // A links file that cannot be read is not used, and never rewritten.
    void onleesbaar()
    {
        QTemporaryDir map;
        // The slash at the end makes this a folder with the file's name, which cannot be read as a
        // file whatever rights the user running the test has.
        HULP(Maak(map.path(), {{u"KOPPELINGEN.csv/"_qs, {}}}));
        const QString pad = map.filePath(u"KOPPELINGEN.csv"_qs);
        QVERIFY(!LeesKoppelingen(pad));
        const Resultaat<void> bewaard = BewaarKoppelingen(pad, {{u"Wit, Jan"_qs, u"7000009"_qs}});
        QVERIFY(!bewaard);
        // Only the start is compared; what follows it is left open.
        QVERIFY2(bewaard.reden().startsWith(u"de koppelingen zijn niet bewaard, want het bestand is niet te lezen"),
                 qPrintable(bewaard.reden()));
        QCOMPARE(InhoudVan(map.path()), (Mapinhoud{{u"KOPPELINGEN.csv/"_qs, {}}}));
    }

    // A links file that is a link to a file elsewhere is read, but never
    // written through: that file may not be the director's to lose.
    void koppelingNaarElders()
    {
        ALLEEN_OP_LINUX(Waarom::GeenUnixbestanden);
        QTemporaryDir map, elders;
        HULP(Maak(elders.path(), {{u"ander.csv"_qs, "Bos, Els;8123456\n"}}));
        const QString doel = elders.filePath(u"ander.csv"_qs);
        const QString pad = map.filePath(u"KOPPELINGEN.csv"_qs);
        QVERIFY(QFile::link(doel, pad));
        const Resultaat<void> bewaard = BewaarKoppelingen(pad, {{u"Wit, Jan"_qs, u"7000009"_qs}});
        QVERIFY(!bewaard);
        QCOMPARE(bewaard.reden(),
                 QStringLiteral("de koppelingen zijn niet bewaard: \"%1\" is een koppeling naar \"%2\", en het "
                                "programma schrijft zijn eigen bestanden niet via een koppeling")
                     .arg(QDir::toNativeSeparators(pad), QDir::toNativeSeparators(doel)));
        // Both ways to lose something are checked: writing through the link would change the
        // target, and putting a new file in its place would remove the link.
        QCOMPARE(InhoudVanBestand(doel), QByteArray("Bos, Els;8123456\n"));
        QVERIFY(QFileInfo(pad).isSymLink());
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstKoppelingen)
#include "tst_koppelingen.moc"
