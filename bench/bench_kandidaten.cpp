// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The candidate search on the largest input the tables allow: 200 names not found,
// looked up in a rating list of 100,000 lines.
// Run by hand: build/bench/bench_kandidaten --benchmark_repetitions=5

#include "Testlijst.h"
#include "ratinglist/Kandidaten.h"
#include "ratinglist/Lijstzoeker.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QSet>

namespace {

constexpr int Lijstregels = 100000;
constexpr int Gezocht = 200;

struct Invoer
{
    QByteArray lijst;
    QStringList namen;
};

// Someone from the list as the report writes them, with a typing error, without
// accents, with an initial for the first name, with "y" for "ij" and "ue" for
// "ü", or nobody: the main roads through the search, a sixth each.
Invoer MaakInvoer()
{
    Namenmaker maker;
    Testlijst lijst = MaakTestlijst(maker, Lijstregels, Lijstregels / Gezocht);
    Invoer invoer{std::move(lijst.bytes), {}};
    for (int i = 0; i < Gezocht; ++i) {
        QString naam = Rapportnaam(lijst.personen[i]);
        switch (i % 6) {
        case 1: naam[1 + maker.Getal(int(naam.size()) - 1)] = u'x'; break;
        case 2:
            naam = naam.normalized(QString::NormalizationForm_D);
            naam.removeIf([](QChar c) { return c.isMark(); });
            break;
        case 3: naam = naam.left(naam.lastIndexOf(u", ") + 3) + u'.'; break;
        case 4: naam.replace(u"ij"_qs, u"y"_qs).replace(u"\u00fc"_qs, u"ue"_qs); break;
        case 5: naam = u"Zzyzx"_qs + naam; break;
        }
        invoer.namen.append(naam);
    }
    return invoer;
}

void BM_Kandidaten(benchmark::State &state)
{
    Invoer invoer = MaakInvoer();
    const qsizetype verschillend = QSet<QString>(invoer.namen.cbegin(), invoer.namen.cend()).size();
    qsizetype metKandidaten = 0;
    for (auto _ : state) {
        QBuffer lijst(&invoer.lijst);
        lijst.open(QIODevice::ReadOnly);
        const Resultaat<QHash<QString, Kandidatenlijst>> gezocht = ZoekKandidaten(lijst, invoer.namen);
        if (!gezocht) {
            state.SkipWithError("the list cannot be read");
            break;
        }
        const QHash<QString, Kandidatenlijst> &kandidaten = *gezocht;
        if (kandidaten.size() != verschillend)
            state.SkipWithError("a name is missing from the result");
        metKandidaten = std::count_if(kandidaten.cbegin(), kandidaten.cend(),
                                      [](const Kandidatenlijst &k) { return !k.kandidaten.isEmpty(); });
        benchmark::DoNotOptimize(kandidaten);
    }
    // Shows that the input exercises the search: most names should find someone.
    state.counters["names with candidates"] = double(metKandidaten);
}
BENCHMARK(BM_Kandidaten)->Unit(benchmark::kMillisecond);

// The dialog's road: the same names over the lines of a list read once before.
void BM_KandidatenGelezen(benchmark::State &state)
{
    Invoer invoer = MaakInvoer();
    QBuffer buffer(&invoer.lijst);
    buffer.open(QIODevice::ReadOnly);
    const Resultaat<Lijstzoeker> lijst = Lijstzoeker::Lees(buffer);
    if (!lijst) {
        state.SkipWithError("the list cannot be read");
        return;
    }
    for (auto _ : state) {
        const QHash<QString, Kandidatenlijst> kandidaten = ZoekKandidaten(*lijst, invoer.namen);
        benchmark::DoNotOptimize(kandidaten);
    }
}
// The search runs in threads: "CPU" is theirs together, "Time" the wall clock.
BENCHMARK(BM_KandidatenGelezen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
