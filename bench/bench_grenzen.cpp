// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The slowest honest inputs: files just within the bounds the readers and the
// unpacking keep to, so the time a hostile or broken file can cost is known.
// Run by hand: build-dev/bench/bench_grenzen --benchmark_repetitions=5

#include "ratinglist/Koppelingen.h"
#include "ratinglist/Ratinglijst.h"
#include "ratinglist/Zipuitpakker.h"
#include "state/Grenzen.h"
#include "text/Invoerbestand.h"
#include "webpages/Uitslagenlezer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace {

void Schrijf(const QString &pad, const QByteArray &bytes)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(bytes) != bytes.size())
        std::abort();
}

// A results page of a hundred games, filled up to its bound with lines as long as allowed.
QByteArray GrootstePagina()
{
    QByteArray pagina = "<p><b>Ronde 1 gespeeld op 1-3-2024</b></p>\r\n<tr><th>Witspeler</th></tr>\r\n";
    for (int bord = 1; bord <= MaxNuitslagenPerRonde; ++bord)
        pagina += "<tr><td><a href=\"a.htm\">Wit " + QByteArray::number(bord)
            + " Speler</a></td><td><a href=\"b.htm\">Zwart " + QByteArray::number(bord)
            + " Speler</a></td><td align=\"center\">1-0</td></tr>\r\n";
    const QByteArray lang = QByteArray(Paginagrenzen.maxRegel, 'x') + "\r\n";
    while (pagina.size() + lang.size() <= Paginagrenzen.maxBytes)
        pagina += lang;
    return pagina;
}

// A list at its bound, its lines as long as allowed, the player sought on the last one.
QByteArray GrootsteLijst()
{
    const QByteArray lang = "7000000;" + QByteArray(Lijstgrenzen.maxRegel - 8, 'x') + "\r\n";
    const QByteArray speler = "8012345;Jansen, Jan;;NED;1834;;1987;M\r\n";
    QByteArray lijst;
    while (lijst.size() + lang.size() + speler.size() <= Lijstgrenzen.maxBytes)
        lijst += lang;
    return lijst + speler;
}

void BM_PaginaOpDeGrens(benchmark::State &state)
{
    QTemporaryDir map;
    Schrijf(map.filePath(Uitslagenbestandsnaam(u'1', 1)), GrootstePagina());
    for (auto _ : state) {
        const Rondelezing lezing = LeesUitslagenbestand(map.path(), u'1', 1);
        if (lezing.fout || lezing.partijen.size() != MaxNuitslagenPerRonde)
            state.SkipWithError("the page at the bound was not read whole");
    }
}
BENCHMARK(BM_PaginaOpDeGrens)->Unit(benchmark::kMillisecond);

void BM_LijstOpDeGrens(benchmark::State &state)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("KLASSIEK.csv"));
    Schrijf(pad, GrootsteLijst());
    for (auto _ : state) {
        const Opzoeking opzoeking = ZoekSpelersInRatinglijst(pad, {QStringLiteral("Jansen, Jan")});
        if (opzoeking.fout || opzoeking.gevonden.size() != 1)
            state.SkipWithError("the list at the bound was not read whole");
    }
}
BENCHMARK(BM_LijstOpDeGrens)->Unit(benchmark::kMillisecond);

// A links file at its bound, of short lines: all of them links of names of
// their own, or none of them a link, whose reasons the reading must not keep.
// The report reads it for its players, a table's worth.
QByteArray GrootsteKoppelingen(bool slecht)
{
    QByteArray koppelingen;
    koppelingen.reserve(Koppelinggrenzen.maxBytes);
    for (int nr = 0;; ++nr) {
        const QByteArray naam = "Speler " + QByteArray::number(nr) + ", Jan";
        const QByteArray regel = slecht ? naam + "\r\n" : naam + ';' + QByteArray::number(7000000 + nr) + "\r\n";
        if (koppelingen.size() + regel.size() > Koppelinggrenzen.maxBytes)
            return koppelingen;
        koppelingen += regel;
    }
}

void BM_KoppelingenOpDeGrens(benchmark::State &state)
{
    const bool slecht = state.range(0) != 0;
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("KOPPELINGEN.csv"));
    Schrijf(pad, GrootsteKoppelingen(slecht));
    QSet<QString> spelers;
    for (int nr = 1; nr <= MaxNspelers; ++nr)
        spelers.insert(QStringLiteral("Speler %1, Jan").arg(nr * 1000));
    for (auto _ : state) {
        const Resultaat<Koppelingen> koppelingen = LeesKoppelingen(pad, spelers);
        if (!koppelingen || (slecht ? koppelingen->aantalSlecht < 100'000 : koppelingen->nummers.size() != MaxNspelers))
            state.SkipWithError("the links file at the bound was not read whole");
    }
}
BENCHMARK(BM_KoppelingenOpDeGrens)->ArgName("slecht")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A web-pages archive with as many members as allowed, a kilobyte each.
void BM_ZipOpDeGrens(benchmark::State &state)
{
    QTemporaryDir map;
    const QString archief = map.filePath(QStringLiteral("paginas.zip"));
    int fout = 0;
    zip_t *zip = zip_open(QFile::encodeName(archief).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    const QByteArray inhoud(1024, 'p');
    for (qint64 k = 0; k < Websitegrenzen.maxLeden; ++k) {
        const QByteArray naam = "pagina" + QByteArray::number(k) + ".htm";
        zip_file_add(zip, naam.constData(), zip_source_buffer(zip, inhoud.constData(), zip_uint64_t(inhoud.size()), 0),
                     0);
    }
    zip_close(zip);
    for (auto _ : state) {
        const Resultaat<Uitgepakt> uitgepakt = UnzipFile(archief, map.filePath(QStringLiteral("DATA")), Websitegrenzen);
        if (!uitgepakt || uitgepakt->bestanden.size() != Websitegrenzen.maxLeden)
            state.SkipWithError("the archive at the bound was not unpacked whole");
    }
}
BENCHMARK(BM_ZipOpDeGrens)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
