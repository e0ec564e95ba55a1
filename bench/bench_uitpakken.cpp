// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Step 3 beside unzip: the same archive of 10,000 pages of 1 KB unpacked by
// UnzipFile (all or nothing, synced, journalled) and by "unzip" followed by one
// "sync", into the same folder, so that both meet the same disk. The time is
// UnzipFile's; the counters give unzip's and the ratio between the two.
// BM_StapDrieDoorHetVenster takes the whole step as the director does: from
// the file dialog's answer, through the progress window, until the pages
// stand in DATA (on the offscreen platform unless another is set).
// Run by hand, from a folder on the disk to measure (the work goes into a
// temporary folder there):
//     cd /media/stick && /path/to/build-dev/bench/bench_uitpakken --benchmark_repetitions=3

#include "ratinglist/Zipuitpakker.h"
#include "ui/Dialogen.h"
#include "ui/TForm1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

namespace {

constexpr int Paginas = 10'000;

// Pages alike in shape and different in content, as a tournament's are.
void MaakArchief(const QString &pad)
{
    int fout = 0;
    zip_t *zip = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    if (zip == nullptr)
        std::abort();
    for (int k = 0; k < Paginas; ++k) {
        QByteArray pagina = "<html><body><table>\r\n";
        for (int regel = 0; pagina.size() < 1000; ++regel)
            pagina += "<tr><td>" + QByteArray::number(k * 31 + regel) + "</td><td>Speler " + QByteArray::number(regel)
                + "</td></tr>\r\n";
        pagina = pagina.left(1000) + "\r\n</table></body></html>";
        const QByteArray naam = "C1R" + QByteArray::number(k) + "Uitslagen.htm";
        char *kopie = static_cast<char *>(std::malloc(size_t(pagina.size())));
        std::memcpy(kopie, pagina.constData(), size_t(pagina.size()));
        zip_file_add(zip, naam.constData(), zip_source_buffer(zip, kopie, zip_uint64_t(pagina.size()), 1), 0);
    }
    if (zip_close(zip) != 0)
        std::abort();
}

// Writes back whatever an earlier round left, so that neither side pays for the other.
void Sync()
{
    QProcess::execute(QStringLiteral("sync"), {});
}

double Seconden(const QElapsedTimer &klok)
{
    return double(klok.nsecsElapsed()) / 1e9;
}

// "unzip" of the archive into naar, then one "sync": the floor both sides are held to. In seconds.
double UnzipMetSync(benchmark::State &state, const QString &unzip, const QString &archief, const QString &naar)
{
    Sync();
    QElapsedTimer klok;
    klok.start();
    const int code =
        QProcess::execute(unzip, {QStringLiteral("-q"), QStringLiteral("-o"), archief, QStringLiteral("-d"), naar});
    Sync();
    if (code != 0)
        state.SkipWithError("unzip failed");
    return Seconden(klok);
}

// The counters: unzip's time per round and the ratio of the measured side's time to it.
void ZetVerhouding(benchmark::State &state, double eigenTotaal, double unzipTotaal)
{
    if (unzipTotaal <= 0)
        return;
    state.counters["unzip_sync_s"] = benchmark::Counter(unzipTotaal, benchmark::Counter::kAvgIterations);
    state.counters["verhouding"] = eigenTotaal / unzipTotaal;
}

// range(0): 0 into an empty folder, 1 over the same pages from a round before.
void BM_UitpakkenNaastUnzip(benchmark::State &state)
{
    const bool vervangen = state.range(0) == 1;
    QTemporaryDir werk(QDir::currentPath() + QStringLiteral("/bench-uitpakken-XXXXXX"));
    const QString archief = werk.filePath(QStringLiteral("paginas.zip"));
    MaakArchief(archief);
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        state.SetLabel("no unzip on PATH: UnzipFile alone, no comparison");

    const QString eigen = werk.filePath(QStringLiteral("eigen"));
    const QString ander = werk.filePath(QStringLiteral("unzip"));
    if (vervangen) {
        (void)UnzipFile(archief, eigen, Websitegrenzen);
        if (!unzip.isEmpty())
            (void)UnzipMetSync(state, unzip, archief, ander);
    }
    double eigenTotaal = 0;
    double unzipTotaal = 0;
    for (auto _ : state) {
        if (!vervangen) {
            QDir(eigen).removeRecursively();
            QDir(ander).removeRecursively();
        }
        Sync();
        QElapsedTimer klok;
        klok.start();
        const Resultaat<Uitgepakt> uitgepakt = UnzipFile(archief, eigen, Websitegrenzen);
        const double eigenTijd = Seconden(klok);
        if (!uitgepakt || uitgepakt->bestanden.size() != Paginas)
            state.SkipWithError("UnzipFile did not unpack the archive whole");
        state.SetIterationTime(eigenTijd);
        eigenTotaal += eigenTijd;
        if (unzip.isEmpty())
            continue;

        unzipTotaal += UnzipMetSync(state, unzip, archief, ander);
    }
    ZetVerhouding(state, eigenTotaal, unzipTotaal);
}
BENCHMARK(BM_UitpakkenNaastUnzip)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's dialogs, the file dialog answered with the archive; a box would be a failure.
class Bankdialogen : public Dialogen
{
public:
    explicit Bankdialogen(QString archief)
        : m_archief(std::move(archief))
    { }
    QStringList boxen;

    void melding(const QString &tekst, const QString & = {}) override { boxen.append(tekst); }
    void foutmelding(const QString &tekst, const QString & = {}) override { boxen.append(tekst); }
    int vraag(const QString &tekst, const QString &, const QStringList &, int standaard) override
    {
        boxen.append(tekst);
        return standaard;
    }
    QString kiesBestand(const QString &, const QString &, const QString & = {}) override { return m_archief; }
    QString kiesMap(const QString &) override { return {}; }
    QString kiesOpslagbestand(const QString &, const QString &, const QString &) override { return {}; }
    int dialoog(QDialog &) override { return QDialog::Rejected; }

private:
    QString m_archief;
};

void BM_StapDrieDoorHetVenster(benchmark::State &state)
{
    QTemporaryDir werk(QDir::currentPath() + QStringLiteral("/bench-stapdrie-XXXXXX"));
    const QString archief = werk.filePath(QStringLiteral("paginas.zip"));
    MaakArchief(archief);
    const QString programDir = werk.filePath(QStringLiteral("programma"));
    QDir().mkpath(programDir);
    auto dialogen = std::make_unique<Bankdialogen>(archief);
    Bankdialogen &boxen = *dialogen;
    TForm1 venster(programDir, werk.filePath(QStringLiteral("rr.ini")), std::move(dialogen));
    venster.show();
    QElapsedTimer opstart;
    opstart.start();
    while (opstart.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    auto *stap3 = venster.findChild<QPushButton *>(QStringLiteral("bZipbestand"));
    const QString data = programDir + QStringLiteral("/DATA");
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    const QString ander = werk.filePath(QStringLiteral("unzip"));

    double vensterTotaal = 0;
    double unzipTotaal = 0;
    for (auto _ : state) {
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        QDir(ander).removeRecursively();
        Sync();
        QElapsedTimer klok;
        klok.start();
        stap3->click(); // runs to its end: the dialog is answered at once
        const double tijd = Seconden(klok);
        state.SetIterationTime(tijd);
        vensterTotaal += tijd;
        if (!boxen.boxen.isEmpty() || QDir(data).entryList(QDir::Files).size() != Paginas)
            state.SkipWithError(qPrintable(QStringLiteral("step 3 did not unpack the archive whole: ")
                                           + boxen.boxen.join(QStringLiteral("; "))));
        if (unzip.isEmpty())
            continue;
        unzipTotaal += UnzipMetSync(state, unzip, archief, ander);
    }
    ZetVerhouding(state, vensterTotaal, unzipTotaal);
}
BENCHMARK(BM_StapDrieDoorHetVenster)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
