// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file dialogs start where the director chose last, each its own; a
// choice that cannot be remembered shows no box.

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Instellingenbestand.h"
#include "stappen/Keuzegeheugen.h"
#include "state/Programmatoestand.h"
#include "werkmap/Werkmappen.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Checks where the file dialogs open: before any choice Beginmap gives a standard folder, and
// after OnthoudMapVan it gives the folder of the chosen file. Both tests build a temporary program
// folder and pass the same ini path to the writing and the reading call, so a choice travels by
// that path and not through Programmatoestand. The second test makes the storing fail and expects
// silence.
class TstKeuzegeheugen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void beginmap()
    {
        QTemporaryDir map;
        HULP(Maak(map.path(), {{u"paginas/"_qs, {}}}));
        Programmatoestand t;
        t.ProgramDir = map.path();
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        QCOMPARE(Beginmap(t, instellingen, Bestandskeuze::Ratinglijst),
                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
        QCOMPARE(Beginmap(t, instellingen, Bestandskeuze::Websitezip), DataMap(map.path()));
        QCOMPARE(Beginmap(t, instellingen, Bestandskeuze::Rapport), DataMap(map.path()));

        // What goes in is a file, what comes back is its folder: paginas/a.zip, which was never
        // made, gives paginas, which was.
        QCOMPARE(OnthoudMapVan(instellingen, Bestandskeuze::Websitezip, map.filePath(u"paginas/a.zip"_qs)),
                 Meldingen());
        QCOMPARE(Beginmap(t, instellingen, Bestandskeuze::Websitezip), map.filePath(u"paginas"_qs));
        QCOMPARE(Beginmap(t, instellingen, Bestandskeuze::Rapport), DataMap(map.path()));
    }

    // A memory file too large to be one: nothing remembered, and no box either.
    void nietOnthoudenZonderMelding()
    {
        QTemporaryDir map;
        // One byte past MaxInstellingenbytes is the smallest size over the bound. The folder keuze
        // exists, so its absence cannot be why nothing is remembered.
        HULP(Maak(map.path(), {{u"keuze/"_qs, {}}, {u"onthouden.ini"_qs, QByteArray(MaxInstellingenbytes + 1, '#')}}));
        Programmatoestand t;
        t.ProgramDir = map.path();
        const QString instellingen = map.filePath(u"ratingrapportage.ini"_qs);
        QCOMPARE(OnthoudMapVan(instellingen, Bestandskeuze::Rapport, map.filePath(u"keuze/x.txt"_qs)), Meldingen());
        QCOMPARE(Beginmap(t, instellingen, Bestandskeuze::Rapport), DataMap(map.path()));
        QCOMPARE(OnthoudAlleSpelersGetoond(instellingen, true), Meldingen());
        QCOMPARE(AlleSpelersGetoond(instellingen), false);
    }
};

QTEST_GUILESS_MAIN(TstKeuzegeheugen)
#include "tst_keuzegeheugen.moc"
