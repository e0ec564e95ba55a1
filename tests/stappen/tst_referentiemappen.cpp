// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole road of a report through the step functions, one row per case
// folder: its web pages, its rating list (a federation's in LIJSTEN, or
// FIDE's in fidelijst, taken in as the director takes a list in), the choices
// and details in keuze.ini, and the expected report in verwacht/Rapport.txt
// or, for a FIDE kind, verwacht/Rapport.trf, compared byte for byte. After a deliberate change of the report,
// tools/verwacht-bijwerken.sh accepts the new output (review the diff).

#include "Hulp.h"
#include "Testbestanden.h"
#include "report/Rapportcontrole.h"
#include "report/Rapportregels.h"
#include "stappen/Keuzestappen.h"
#include "stappen/Rapportagestap.h"
#include "stappen/Ratingliststappen.h"
#include "stappen/Startstap.h"
#include "stappen/Toernooidatastap.h"
#include "stappen/Websitestappen.h"
#include "state/Programmatoestand.h"
#include "text/Bestandsfout.h"
#include "werkmap/Werkmappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

void ToonVerschil(const QString &verwacht, const QString &gemaakt)
{
    QProcess diff;
    diff.start(u"diff"_qs, {u"-u"_qs, u"--text"_qs, verwacht, gemaakt});
    diff.waitForFinished();
    qWarning().noquote() << diff.readAllStandardOutput();
}

// Steps 1 and 4 to 8 as keuze.ini has them; a step that does not go as the
// case expects is the test's failure.
void KiesAlsDeDirecteur(Programmatoestand &t, const QString &geval)
{
    const QSettings keuze(geval + u"/keuze.ini"_qs, QSettings::IniFormat);
    std::optional<Ratinglijstsoort> soort;
    for (const Ratingsoortgegevens &gegevens : Ratingsoorten())
        if (gegevens.naam == keuze.value(u"keuze/ratinglijst"_qs).toString())
            soort = gegevens.soort;
    KiesRatingsoort(t, soort);

    const Stapuitkomst<QList<Toernooikeuze>> map = KiesWebsitemap(t, geval + u"/webpaginas"_qs);
    if (!map.meldingen.isEmpty() || !map.waarde)
        return Faal(u"the case's web pages cannot be scanned"_qs);
    const QString gekozen = keuze.value(u"keuze/toernooi"_qs).toString();
    qsizetype positie = -1;
    for (qsizetype i = 0; i < map.waarde->size(); ++i) {
        const Toernooikeuze &entry = map.waarde->at(i);
        if (entry.paginateken + u". "_qs + entry.naam == gekozen)
            positie = i;
    }
    if (positie < 0)
        return Faal(u"the scan does not offer "_qs + gekozen);
    KiesToernooi(t, int(positie), map.waarde->at(positie).naam);
    KiesBeginronde(t, keuze.value(u"keuze/beginronde"_qs).toInt());
    if (!KiesEindronde(t, keuze.value(u"keuze/eindronde"_qs).toInt()).isEmpty())
        return Faal(u"the last round lies before the first"_qs);

    QStringList waarden = ToernooidataBeginwaarden(t);
    const QStringList labels = ToernooidataLabels();
    for (qsizetype rij = 2; rij < labels.size(); ++rij)
        waarden[rij] = keuze.value(u"details/"_qs + labels[rij]).toString();
    if (const Meldingen meldingen = NeemToernooidataOver(t, waarden); !t.VoorbereidingenOK)
        return Faal(u"the details are refused: "_qs + meldingen.front().tekst);
}

} // namespace

class TstReferentiemappen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rapport_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::newRow("examples") << QStringLiteral(RR_VOORBEELD);
        const QDir gevallen(QStringLiteral(RR_GEVALLEN));
        for (const QString &naam : gevallen.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            QTest::newRow(qPrintable(naam)) << gevallen.filePath(naam);
    }
    void rapport()
    {
        QFETCH(QString, geval);
        QTemporaryDir programDir;
        Programmatoestand t;
        QVERIFY(Start(t, programDir.path()).isEmpty());
        HULP(KiesAlsDeDirecteur(t, geval));
        const QString fidelijst = geval + u"/fidelijst/players_list_foa.txt"_qs;
        if (QFile::exists(fidelijst)) {
            const Meldingen ingelezen = LeesRatinglijstIn(t, fidelijst);
            QVERIFY2(!ingelezen.isEmpty() && !ingelezen.front().fout, qPrintable(ingelezen.value(0).tekst));
        } else {
            HULP(KopieerMap(geval + u"/LIJSTEN"_qs, LijstenMap(programDir.path())));
        }

        const std::optional<Rapportage> rapportage = MaakRapportage(t).waarde;
        QVERIFY(rapportage.has_value());
        const Rapportvorm vorm = t.Rapport.Vorm;
        QCOMPARE(vorm, IsFidesoort(t.Ratingsoort) ? Rapportvorm::Fide : Rapportvorm::Bond);
        // The report as the step hands it to the report box is the one saved.
        const QStringList &regels = rapportage->rapport.regels;
        // The check before saving agrees with the writer on its own, without
        // excusing the lines as made.
        const QList<Rapportfout> fouten =
            ControleerRapport(Rapporttekst(regels), {}, t.Toernooi.Rmin, t.Toernooi.Rmax, vorm);
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten.value(0).tekst));
        const QString gemaakt = RapportPad(programDir.path(), vorm);
        QCOMPARE(SlaRapportOp(t, rapportage->rapport.tekst).meldingen.value(0).tekst,
                 u"Rapport opgeslagen: "_qs + QDir::toNativeSeparators(gemaakt));

        const QString verwacht = geval + u"/verwacht/"_qs + QFileInfo(gemaakt).fileName();
        if (qEnvironmentVariableIsSet("RR_VERWACHT_BIJWERKEN")) {
            QDir().mkpath(geval + u"/verwacht"_qs);
            QFile::remove(verwacht);
            QVERIFY(QFile::copy(gemaakt, verwacht));
        }
        if (InhoudVanBestand(gemaakt) != InhoudVanBestand(verwacht)) {
            ToonVerschil(verwacht, gemaakt);
            QFAIL("the report differs from the one in verwacht (tools/verwacht-bijwerken.sh accepts a deliberate "
                  "change)");
        }
    }
};

QTEST_GUILESS_MAIN(TstReferentiemappen)
#include "tst_referentiemappen.moc"
