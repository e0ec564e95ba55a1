// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hulp.h"
#include "Testbestanden.h"
#include "report/Rapportbestand.h"
#include "report/Tekencontrole.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks three things about saving: the bytes a text turns into, the faults ControleerTekens()
// names for characters those bytes cannot hold, and the message when the folder is missing.
class TstRapportbestand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts use the line ends an edit box may give, and the expected bytes are Windows-1252
    // with CR LF.
    void bytes_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF after every line") << u"012 Toernooi\n132\n"_qs << QByteArray("012 Toernooi\r\n132\r\n");
        // The end of the text is kept as it is: no line end is added after the last line.
        QTest::newRow("last line end removed by the user") << u"012 A\n022 B"_qs << QByteArray("012 A\r\n022 B");
        // A CR already in front of the LF is not doubled.
        QTest::newRow("CR LF in the text stays single") << u"a\r\nb\n"_qs << QByteArray("a\r\nb\r\n");
        QTest::newRow("Windows-1252 and outside it")
            << u"012 Caf\u00e9 \u20ac \u2713\n"_qs << QByteArray("012 Caf\xE9 \x80 ?\r\n");
        // U+2028 and U+2029 both count as line ends and turn into CR LF, not into "?".
        QTest::newRow("Shift+Enter's line separator")
            << u"012 A\u2028B\n022 C\u2029"_qs << QByteArray("012 A\r\nB\r\n022 C\r\n");
        QTest::newRow("emptied box") << QString() << QByteArray();
        // What the check names before saving is what the file gets: "?".
        QTest::newRow("NUL, 0x1A and direction marks")
            << QString(u"a\0b\u001Ac\u200Fd\u202Ee"_qs) << QByteArray("a?b?c?d?e");
    }
    void bytes()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        // The conversion is compared by itself first, so a fault in it shows apart from a fault in
        // the saving.
        QCOMPARE(Rapportbytes(tekst), bytes);

        QTemporaryDir map;
        const QString pad = map.filePath(u"Rapport.txt"_qs);
        // The old file is longer than the new contents in the table, so bytes left over from it
        // would show in the comparison below.
        HULP(Maak(map.path(), {{u"Rapport.txt"_qs, "een eerder rapport, langer dan het nieuwe\r\n"}}));
        const Resultaat<void> opgeslagen = BewaarRapport(pad, tekst);
        QVERIFY2(opgeslagen, qPrintable(opgeslagen ? QString() : opgeslagen.reden()));
        QCOMPARE(InhoudVanBestand(pad), bytes);
    }

    // The check names each character the file cannot hold as it stands, the
    // invisible ones by their number alone: a direction mark in the message
    // would turn its rest around.
    void tekencontrole_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("fouten");
        const QString rest = u" kan niet in het bestand staan en zou als \"?\" worden opgeslagen."_qs;
        // The _qs literal carries its length, so the text goes on after the NUL; a plain C string
        // would stop at "022 A".
        QTest::newRow("NUL") << QString(u"022 A\0B"_qs)
                             << QStringList{u"Regel 1, kolom 6: het onzichtbare teken U+0000"_qs + rest};
        QTest::newRow("0x1A") << u"022 A\n052 \u001A"_qs
                              << QStringList{u"Regel 2, kolom 5: het onzichtbare teken U+001A"_qs + rest};
        // Both marks count as a column of their own: 022, a blank and A fill 1 to 5, the first
        // mark is 6, B is 7 and the second mark 8.
        QTest::newRow("right-to-left mark and override")
            << u"022 A\u200FB\u202EC"_qs
            << QStringList{u"Regel 1, kolom 6: het onzichtbare teken U+200F"_qs + rest,
                           u"Regel 1, kolom 8: het onzichtbare teken U+202E"_qs + rest};
        QTest::newRow("a visible character, itself")
            << u"022 \u2192"_qs << QStringList{u"Regel 1, kolom 5: het teken \"\u2192\" (U+2192)"_qs + rest};
    }
    void tekencontrole()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, fouten);
        QStringList gevonden;
        // The text alone is compared, since it already holds the line and column.
        for (const Rapportfout &fout : ControleerTekens(tekst))
            gevonden.append(fout.tekst);
        QCOMPARE(gevonden, fouten);
    }

    void mapOntbreekt()
    {
        QTemporaryDir map;
        // The DATA folder is not made, so saving has to fail.
        const QString pad = map.filePath(u"DATA/Rapport.txt"_qs);
        const Resultaat<void> opgeslagen = BewaarRapport(pad, u"012 x\n"_qs);
        QVERIFY(!opgeslagen);
        // The system's own words follow in brackets, in the system's language.
        const QString reden = opgeslagen.reden();
        // The message shows paths with the system's own separators, so the expected text converts
        // them too.
        const QString zelf = QStringLiteral("het bestand \"%1\" kan niet worden opgeslagen: de map \"%2\" bestaat niet (")
                                 .arg(QDir::toNativeSeparators(pad), QDir::toNativeSeparators(map.filePath(u"DATA"_qs)));
        // zelf ends with the opening bracket, so a longer text than that plus the closing bracket
        // means that something stands between the two.
        QVERIFY2(reden.startsWith(zelf) && reden.endsWith(u')') && reden.size() > zelf.size() + 1, qPrintable(reden));
        // The failed save must not leave a file behind.
        QVERIFY(!QFile::exists(pad));
    }
};

QTEST_GUILESS_MAIN(TstRapportbestand)
#include "tst_rapportbestand.moc"
