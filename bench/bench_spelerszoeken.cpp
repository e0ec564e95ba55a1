// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Spelers zoeken…" on a hostile list: one name a million times (42 MB), a
// player of the report of that name and one not found. The report step's
// lookup, the dialog's own reading and search (MaakZoekopdracht), and the
// dialog built and its drop-down for that name opened, as the director
// would: each with its time, and "MB held" where the system tells it.
// Run by hand: build-dev/bench/bench_spelerszoeken --benchmark_repetitions=3

#include "Procesgeheugen.h"
#include "ratinglist/Ratingopzoeking.h"
#include "stappen/Spelerszoekstap.h"
#include "state/Programmatoestand.h"
#include "ui/Spelerszoeker.h"
#include "werkmap/Werkmappen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

constexpr int Regels = 1'000'000;
const QString Naam = QStringLiteral("Wit, Jan de");

void Meet(benchmark::State &state, std::optional<double> voor)
{
    const std::optional<double> na = Procesgeheugen();
    if (voor && na)
        state.counters["MB held"] = (*na - *voor) / (1024 * 1024);
}

// A program folder whose classical list holds the name a million times.
struct Opzet
{
    QTemporaryDir map;
    Programmatoestand toestand;

    Opzet()
    {
        QDir(map.path()).mkpath(QStringLiteral("LIJSTEN"));
        QFile lijst(RatinglijstPad(map.path(), u'K'));
        if (!lijst.open(QIODevice::WriteOnly))
            qFatal("the list cannot be written");
        QByteArray blok;
        for (int i = 0; i < Regels; ++i) {
            blok += QByteArray::number(7000000 + i) + ";Wit, Jan de;;NED;1850;12;1971;M\r\n";
            if (blok.size() > 1 << 20) {
                lijst.write(blok);
                blok.clear();
            }
        }
        lijst.write(blok);
        toestand.ProgramDir = map.path();
        toestand.Ratingsoort = u'K';
        for (const QString &speler : {Naam, QStringLiteral("Smit, Anna Maria")}) {
            TSpeler s;
            s.Naam = speler;
            s.ID = QString(7, u' ');
            s.Rating = QString(4, u' ');
            s.GebJaar = QString(4, u' ');
            toestand.Rapport.Spelers.append(s);
        }
    }

    // The report step's lookup, as the dialog is given it.
    Plaatsing plaatsing()
    {
        const Opzoekvraag vraag = VraagVoor(toestand.Rapport.Spelers, {});
        return {ZoekBondsnrsEnratings(
                    toestand.Rapport.Spelers,
                    ZoekSpelersInRatinglijst(RatinglijstPad(toestand.ProgramDir, u'K'), vraag.namen, vraag.nummers)),
                {}};
    }
};

Opzet &Gedeeld()
{
    static Opzet opzet;
    return opzet;
}

void BM_Opzoeking(benchmark::State &state)
{
    Opzet &opzet = Gedeeld();
    const std::optional<double> voor = Procesgeheugen();
    std::optional<Plaatsing> plaatsing;
    for (auto _ : state)
        plaatsing = opzet.plaatsing();
    Meet(state, voor);
    state.counters["lines kept"] = double(plaatsing->verslag.regels.value(Naam).size());
}
BENCHMARK(BM_Opzoeking)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Zoekopdracht(benchmark::State &state)
{
    Opzet &opzet = Gedeeld();
    const Plaatsing plaatsing = opzet.plaatsing();
    const std::optional<double> voor = Procesgeheugen();
    std::optional<Stapuitkomst<Zoekopdracht>> opdracht;
    for (auto _ : state)
        opdracht = MaakZoekopdracht(opzet.toestand, plaatsing);
    Meet(state, voor);
    if (!opdracht->waarde)
        state.SkipWithError("no search dialog");
}
BENCHMARK(BM_Zoekopdracht)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the dialog's making until the name's drop-down is open.
void BM_Dialoog(benchmark::State &state)
{
    Opzet &opzet = Gedeeld();
    const Stapuitkomst<Zoekopdracht> opdracht = MaakZoekopdracht(opzet.toestand, opzet.plaatsing());
    if (!opdracht.waarde) {
        state.SkipWithError("no search dialog");
        return;
    }
    const std::optional<double> voor = Procesgeheugen();
    for (auto _ : state) {
        Spelerszoeker dialoog(*opdracht.waarde, nullptr);
        dialoog.show();
        auto *keuze = dialoog.findChild<QComboBox *>(QStringLiteral("cbKandidaat1"));
        keuze->showPopup();
        QCoreApplication::processEvents();
        keuze->hidePopup();
        state.counters["entries"] = double(keuze->count());
    }
    Meet(state, voor);
}
BENCHMARK(BM_Dialoog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
