// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installed, the program works where it is started; the portable edition, known
// by the mark beside it, keeps everything beside itself, and works in the
// documents folder only when its own cannot be written.

#include "Hulp.h"
#include "Schijfgrenzen.h"
#include "Testbestanden.h"
#include "werkmap/Werkplaats.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Inhoud(const QString &map)
{
    return QDir(map).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

const QString Instellingen = u"/thuis/.config/ratingrapportage/ratingrapportage.ini"_qs;

} // namespace

class TstWerkplaats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without the mark, or with a folder of its name, nothing changes: the
    // start's folder and the user's settings, and nothing is made anywhere.
    void zonderMerk_data()
    {
        QTest::addColumn<Mapinhoud>("programma");
        QTest::newRow("no mark") << Mapinhoud{{u"ratingrapportage.exe"_qs, "MZ"}};
        QTest::newRow("a folder named as the mark") << Mapinhoud{{u"draagbaar.txt/"_qs, {}}};
    }
    void zonderMerk()
    {
        QFETCH(Mapinhoud, programma);
        QTemporaryDir werk;
        const QString programmamap = werk.filePath(u"programma"_qs);
        HULP(Maak(programmamap, programma));
        const QStringList voor = Inhoud(programmamap);

        const Werkplaats plaats =
            KiesWerkplaats(programmamap, werk.filePath(u"start"_qs), werk.filePath(u"Documenten"_qs), Instellingen);
        QCOMPARE(plaats, (Werkplaats{werk.filePath(u"start"_qs), Instellingen, {}}));
        QCOMPARE(Inhoud(programmamap), voor);
        QCOMPARE(Inhoud(werk.path()), QStringList{u"programma"_qs});
    }

    // With the mark, the folder of the program is the working folder and holds
    // the settings, wherever the program is started from and whatever its
    // path; the trial of writing leaves nothing behind.
    void draagbaar_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::newRow("plain") << u"stick"_qs;
        QTest::newRow("blanks and a diaeresis") << u"Schaak toernooien/Zoë"_qs;
    }
    void draagbaar()
    {
        QFETCH(QString, pad);
        QTemporaryDir werk;
        const QString programmamap = werk.filePath(pad);
        HULP(Maak(programmamap, {{u"draagbaar.txt"_qs, "draagbaar\r\n"}, {u"ratingrapportage.exe"_qs, "MZ"}}));

        const Werkplaats plaats =
            KiesWerkplaats(programmamap, werk.filePath(u"start"_qs), werk.filePath(u"Documenten"_qs), Instellingen);
        QCOMPARE(plaats, (Werkplaats{programmamap, programmamap + u"/ratingrapportage.ini"_qs, {}}));
        QCOMPARE(Inhoud(programmamap), (QStringList{u"draagbaar.txt"_qs, u"ratingrapportage.exe"_qs}));
        QVERIFY(!QFileInfo::exists(werk.filePath(u"Documenten"_qs)));
    }

    // A stick whose write protection is on: the program works in
    // Documenten/Ratingrapportage, made for it, keeps its settings there, not
    // the installed edition's, and says so in one box naming both folders.
    void alleenLezen()
    {
        QTemporaryDir werk;
        const QString programmamap = werk.filePath(u"Schaak toernooien/Zoë"_qs);
        QVERIFY(QDir().mkpath(programmamap));
        Kleineschijf stick(64 * 1024, programmamap);
        if (!stick.aanwezig())
            QSKIP(qPrintable(u"no disk to make read-only: "_qs + stick.reden()));
        HULP(Maak(programmamap, {{u"draagbaar.txt"_qs, "draagbaar\r\n"}}));
        HULP(stick.maakAlleenLezen());
        const QString documenten = werk.filePath(u"Mijn documenten"_qs);

        const Werkplaats plaats = KiesWerkplaats(programmamap, werk.filePath(u"start"_qs), documenten, Instellingen);
        const QString elders = documenten + u"/Ratingrapportage"_qs;
        QCOMPARE(plaats.map, elders);
        QCOMPARE(plaats.instellingenbestand, elders + u"/ratingrapportage.ini"_qs);
        QVERIFY(QFileInfo(elders).isDir());
        QCOMPARE(plaats.meldingen.size(), 1);
        const Melding &melding = plaats.meldingen.front();
        QVERIFY2(melding.tekst.contains(QDir::toNativeSeparators(programmamap))
                     && melding.tekst.contains(QDir::toNativeSeparators(elders)),
                 qPrintable(melding.tekst));
        QVERIFY2(melding.toelichting.contains(u"schrijfrecht"_qs), qPrintable(melding.toelichting));
        QCOMPARE(Inhoud(programmamap), QStringList{u"draagbaar.txt"_qs});
    }
};

QTEST_GUILESS_MAIN(TstWerkplaats)
#include "tst_werkplaats.moc"
