// The report step on the largest input the tables allow: 50 rounds of 100 games
// among 200 players, looked up in a rating list of 100,000 lines.
// Run by hand: build/bench/bench_rapportage

#include "state/Programmatoestand.h"
#include "ui/stappen/Rapportagestap.h"
#include "ui/stappen/Werkmappen.h"
#include "webpages/Uitslagenlezer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
void SchrijfLijst(const QString &pad)
{
    QFile lijst(pad);
    lijst.open(QIODevice::WriteOnly);
    lijst.write("Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n");
    for (int i = 0; i < Lijstregels - MaxNspelers; ++i)
        lijst.write(QStringLiteral("%1;Anderen, Lid%1;;NED;1500;10;1980;M\r\n").arg(7000000 + i).toLatin1());
    for (int nr = 1; nr <= MaxNspelers; ++nr)
        lijst.write(QStringLiteral("%1;Van der Test%2, Speler%3;;NED;%4;10;1980;M\r\n")
                        .arg(8000000 + nr).arg(nr * 7).arg(nr).arg(1000 + nr).toLatin1());
}

void BM_Rapportage(benchmark::State &state)
{
    QTemporaryDir map;
    if (!MaakWerkmappen(map.path()))
        state.SkipWithError("no working folders");
    SchrijfPaginas(map.path());
    SchrijfLijst(LijstenMap(map.path()) + QStringLiteral("/KLASSIEK.csv"));

    Programmatoestand toestand;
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

    for (auto _ : state) {
        const Rapportage uitkomst = MaakRapportage(toestand);
        if (uitkomst.regels.size() != 13 + MaxNspelers || uitkomst.nietGevonden)
            state.SkipWithError("unexpected report");
        benchmark::DoNotOptimize(uitkomst);
    }
}
BENCHMARK(BM_Rapportage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
