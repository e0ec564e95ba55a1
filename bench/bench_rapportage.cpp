// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report step on the largest input the tables allow: 50 rounds of 100 games
// among 200 players, looked up in a rating list of 100,000 lines. Beside it,
// on the same input: the floor (reading the same bytes and decoding them,
// nothing else), the lookup done the plain way (the list read anew for every
// player), the step with every player placed through a remembered link, and
// the check before saving of the report it makes.
// Run by hand: build-dev/bench/bench_rapportage --benchmark_repetitions=5

#include "ratinglist/Ratinglijst.h"
#include "report/Rapportregels.h"
#include "stappen/Rapportagestap.h"
#include "state/Programmatoestand.h"
#include "text/AnsiTekst.h"
#include "webpages/Uitslagenlezer.h"
#include "werkmap/Werkmappen.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int Lijstregels = 100000;

QString Spelernaam(int nr)
{
    return QStringLiteral("Speler%1 van der Test%2").arg(nr).arg(nr * 7);
}

void SchrijfPaginas(const QString &map)
{
    for (int ronde = 1; ronde <= MaxNronden; ++ronde) {
        QByteArray pagina = "<p><b>Ronde gespeeld op 1-3-2024</b></p>\r\n<tr><th>Witspeler</th></tr>\r\n";
        for (int bord = 0; bord < MaxNuitslagenPerRonde; ++bord) {
            const int wit = 1 + (bord + ronde) % MaxNspelers;
            const int zwart = 1 + (bord + ronde + MaxNuitslagenPerRonde) % MaxNspelers;
            pagina += QStringLiteral("<tr><td>%1</td><td><a href=\"C1Sp1.htm\">%2</a></td>"
                                     "<td><a href=\"C1Sp2.htm\">%3</a></td><td align=\"center\">1-0</td></tr>\r\n")
                          .arg(bord + 1)
                          .arg(Spelernaam(wit), Spelernaam(zwart))
                          .toLatin1();
        }
        pagina += "<tr><td>Niet gespeeld</td></tr>\r\n";
        QFile bestand(map + u'/' + Uitslagenbestandsnaam(u'1', ronde));
        bestand.open(QIODevice::WriteOnly);
        bestand.write(pagina);
    }
}

// The players stand at the end of the list, so the lookup reads all of it.
// With anders, the list writes their names otherwise, so only a link finds them.
void SchrijfLijst(const QString &pad, bool anders)
{
    QFile lijst(pad);
    lijst.open(QIODevice::WriteOnly);
    lijst.write("Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n");
    for (int i = 0; i < Lijstregels - MaxNspelers; ++i)
        lijst.write(QStringLiteral("%1;Anderen, Lid%1;;NED;1500;10;1980;M\r\n").arg(7000000 + i).toLatin1());
    for (int nr = 1; nr <= MaxNspelers; ++nr)
        lijst.write(QStringLiteral("%1;%2Van der Test%3, Speler%4;;NED;%5;10;1980;M\r\n")
                        .arg(8000000 + nr)
                        .arg(anders ? u"Dr. "_qs : QString())
                        .arg(nr * 7)
                        .arg(nr)
                        .arg(1000 + nr)
                        .toLatin1());
}

void SchrijfKoppelingen(const QString &pad)
{
    QFile koppelingen(pad);
    koppelingen.open(QIODevice::WriteOnly);
    for (int nr = 1; nr <= MaxNspelers; ++nr)
        koppelingen.write(
            QStringLiteral("Van der Test%1, Speler%2;%3\r\n").arg(nr * 7).arg(nr).arg(8000000 + nr).toUtf8());
}

// A program folder with the pages and the list, and the state the steps before the report leave.
struct Invoer
{
    QTemporaryDir map;
    Programmatoestand toestand;

    explicit Invoer(bool gekoppeld)
    {
        if (!MaakWerkmappen(map.path()))
            std::abort();
        SchrijfPaginas(map.path());
        SchrijfLijst(LijstenMap(map.path()) + QStringLiteral("/KLASSIEK.csv"), gekoppeld);
        if (gekoppeld)
            SchrijfKoppelingen(KoppelingenPad(map.path(), u'K'));
        toestand.ProgramDir = map.path();
        toestand.Paginamap = map.path();
        toestand.Ratingsoort = u'K';
        toestand.Ntoernooien = 1;
        toestand.Toernooienlijst[1].Nr = u'1';
        toestand.Toernooinr = 1;
        toestand.Toernooi.Federatie = QStringLiteral("NED");
        toestand.Toernooi.Rmin = 1;
        toestand.Toernooi.Rmax = MaxNronden;
        toestand.VoorbereidingenOK = true;
    }

    QString lijst() const { return LijstenMap(map.path()) + QStringLiteral("/KLASSIEK.csv"); }
};

// The files the step reads: the list and every round's page.
QStringList Invoerbestanden(const Invoer &invoer)
{
    QStringList bestanden{invoer.lijst()};
    for (int ronde = 1; ronde <= MaxNronden; ++ronde)
        bestanden.append(invoer.map.filePath(Uitslagenbestandsnaam(u'1', ronde)));
    return bestanden;
}

// The floor's work: the files read and decoded from Windows-1252, line by line.
qsizetype LeesEnDecodeer(const QStringList &bestanden)
{
    qsizetype tekens = 0;
    for (const QString &pad : bestanden) {
        QFile bestand(pad);
        bestand.open(QIODevice::ReadOnly);
        AnsiRegellezer lezer(bestand);
        while (!lezer.eof())
            tekens += lezer.leesRegel().size();
    }
    return tekens;
}

// Seconds that werk takes.
template<typename Werk> double Duur(Werk werk)
{
    const auto begin = std::chrono::steady_clock::now();
    werk();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double Mediaan(std::vector<double> tijden)
{
    std::nth_element(tijden.begin(), tijden.begin() + tijden.size() / 2, tijden.end());
    return tijden[tijden.size() / 2];
}

constexpr int Vloermetingen = 7;

// gekoppeld: the list writes every player's name otherwise, and remembered links place them all.
// The counter verhouding is the step's median time over the floor's, both from
// this run: the floor first, on its own as BM_Vloer runs it, then every step.
void BM_Rapportage(benchmark::State &state, bool gekoppeld)
{
    Invoer invoer(gekoppeld);
    const QStringList bestanden = Invoerbestanden(invoer);
    std::vector<double> vloer, stap;
    for (int keer = 0; keer < Vloermetingen; ++keer)
        vloer.push_back(Duur([&bestanden] { benchmark::DoNotOptimize(LeesEnDecodeer(bestanden)); }));
    for (auto _ : state) {
        Stapuitkomst<Rapportage> uitkomst;
        stap.push_back(Duur([&] { uitkomst = MaakRapportage(invoer.toestand); }));
        if (invoer.toestand.Rapport.Spelers.size() != MaxNspelers || !uitkomst.waarde
            || !uitkomst.waarde->verslag.nietGevonden.isEmpty())
            state.SkipWithError("unexpected report");
        benchmark::DoNotOptimize(uitkomst);
    }
    state.counters["verhouding"] = Mediaan(stap) / Mediaan(vloer);
}
BENCHMARK_CAPTURE(BM_Rapportage, zonder_koppelingen, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rapportage, met_koppelingen, true)->Unit(benchmark::kMillisecond);

// The check before saving, as the window runs it: on the report as made, and
// with a rating typed anew in every player line, so that no line is excused as
// made and every field and every game is checked.
void BM_Rapportcontrole(benchmark::State &state, bool bewerkt)
{
    Invoer invoer(false);
    const Gemaaktrapport gemaakt = MaakRapportage(invoer.toestand).waarde.value_or(Rapportage{}).rapport;
    QStringList regels = gemaakt.regels;
    if (bewerkt)
        for (QString &regel : regels)
            if (regel.startsWith(u"001"))
                regel.replace(48, 4, QStringLiteral("1999"));
    const QString tekst = Rapporttekst(regels);
    for (auto _ : state) {
        const Rapporttekstcontrole controle = ControleerRapporttekst(invoer.toestand, gemaakt, tekst);
        if (!controle.fouten.isEmpty())
            state.SkipWithError("unexpected fault");
        benchmark::DoNotOptimize(controle);
    }
}
BENCHMARK_CAPTURE(BM_Rapportcontrole, zoals_gemaakt, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rapportcontrole, alle_regels_bewerkt, true)->Unit(benchmark::kMillisecond);

// The floor: the same page and list bytes read and decoded from Windows-1252, line by line.
void BM_Vloer(benchmark::State &state)
{
    Invoer invoer(false);
    const QStringList bestanden = Invoerbestanden(invoer);
    for (auto _ : state)
        benchmark::DoNotOptimize(LeesEnDecodeer(bestanden));
}
BENCHMARK(BM_Vloer)->Unit(benchmark::kMillisecond);

// One player the plain way: the list opened and read from its first line up
// to the first line whose name field is the player's.
std::optional<Ratinggegevens> ZoekSpelerInRatinglijst(const QString &lijstpad, const QString &naam)
{
    QFile lijst(lijstpad);
    if (!lijst.open(QIODevice::ReadOnly))
        return std::nullopt;
    AnsiRegellezer lezer(lijst);
    while (!lezer.eof()) {
        const QString regel = lezer.leesRegel();
        const std::array<QStringView, 8> velden = RatingregelVeldstukken(regel);
        if (velden[1] == naam)
            return Ratinggegevens{velden[0].toString(), velden[4].toString().rightJustified(4, u' '),
                                  velden[6].toString()};
    }
    return std::nullopt;
}

// The report step with the lookup done the plain way, the list read anew for
// every player. The step itself finds no list (kind 'R' has none here), so
// its own lookup costs nothing.
void BM_PerSpeler(benchmark::State &state)
{
    Invoer invoer(false);
    invoer.toestand.Ratingsoort = u'R';
    for (auto _ : state) {
        MaakRapportage(invoer.toestand);
        int gevonden = 0;
        for (const TSpeler &speler : std::as_const(invoer.toestand.Rapport.Spelers))
            gevonden += ZoekSpelerInRatinglijst(invoer.lijst(), speler.Naam) ? 1 : 0;
        if (invoer.toestand.Rapport.Spelers.size() != MaxNspelers || gevonden != MaxNspelers)
            state.SkipWithError("unexpected report");
    }
}
BENCHMARK(BM_PerSpeler)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
