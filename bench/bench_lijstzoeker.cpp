// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search field on a rating list of 100,000 lines: reading the list into a
// Lijstzoeker once (its time, and the memory it holds, as "MB held"), and one
// keystroke's search for one letter, three letters, a whole name, a name that
// is nowhere (every line looked at) and the start of a number.
// Run by hand: build-dev/bench/bench_lijstzoeker --benchmark_repetitions=5

#include "Procesgeheugen.h"
#include "Testlijst.h"
#include "ratinglist/Lijstzoeker.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <optional>

namespace {

constexpr int Lijstregels = 100000;
constexpr qsizetype Getoond = 50; // lines a search field shows at once

const Testlijst &Lijst()
{
    static const Testlijst lijst = [] {
        Namenmaker maker;
        return MaakTestlijst(maker, Lijstregels, Lijstregels / 10);
    }();
    return lijst;
}

Lijstzoeker Lees()
{
    QByteArray bytes = Lijst().bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Resultaat<Lijstzoeker> zoeker = Lijstzoeker::Lees(buffer);
    if (!zoeker)
        qFatal("the list cannot be read: %s", qPrintable(zoeker.reden()));
    return std::move(*zoeker);
}

void BM_Lezen(benchmark::State &state)
{
    Lijst();
    // Measured once per process: memory freed by an earlier round blurs the next.
    static std::optional<double> vastgehouden;
    for (auto _ : state) {
        const std::optional<double> voor = Procesgeheugen();
        Lijstzoeker zoeker = Lees();
        const std::optional<double> na = Procesgeheugen();
        if (!vastgehouden && voor && na)
            vastgehouden = (*na - *voor) / (1024 * 1024);
        benchmark::DoNotOptimize(zoeker);
    }
    if (vastgehouden)
        state.counters["MB held"] = *vastgehouden;
}
BENCHMARK(BM_Lezen)->Unit(benchmark::kMillisecond)->Iterations(1);

void Zoek(benchmark::State &state, const QString &tekst)
{
    static const Lijstzoeker zoeker = Lees();
    qsizetype gevonden = 0;
    for (auto _ : state) {
        const QList<Kandidaat> kandidaten = zoeker.zoek(tekst, Getoond);
        gevonden = kandidaten.size();
        benchmark::DoNotOptimize(kandidaten);
    }
    state.counters["found"] = double(gevonden);
}

BENCHMARK_CAPTURE(Zoek, een_letter, u"k"_qs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zoek, drie_letters, u"kok"_qs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zoek, hele_naam, Lijstnaam(Lijst().personen[7]))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zoek, nergens, u"zzyzx"_qs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zoek, cijfers, u"70012"_qs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
