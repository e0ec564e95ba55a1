// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FIDE's list at its real size and in its layout: 1.9 million lines of 161
// characters, CR LF, zipped, made up under the system's temporary folder (some
// 400 MB, removed at the end). In the order a director meets them:
// - BM_UnzipP: "unzip -p" of the ZIP to /dev/null, the yardstick;
// - BM_Import: the list taken in (NeemLijstOver) as the three FIDE lists;
//   its counter "x unzip" is its time over unzip's;
// - BM_Opzoeken: step 9's lookup of 200 players, names folded;
// - BM_Zoekerlezen: the search dialog reading a list (its "MB held");
// - BM_Kandidaten: the candidates of 200 players over that list;
// - BM_Toetsaanslag: one keystroke's search in a search field.
// Every benchmark gives "MB peak", the process's most resident memory so far.
// Run by hand: build-dev/bench/bench_fidelijst

#include "Fideregels.h"
#include "Procesgeheugen.h"
#include "ratinglist/Kandidaten.h"
#include "ratinglist/Lijstimport.h"
#include "ratinglist/Lijstzoeker.h"
#include "ratinglist/Ratinglijst.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <random>

#include <zip.h>

namespace {

constexpr int Regels = 1'949'163; // players, after the header
constexpr int Spelers = 200; // a report's most

const QList<QByteArray> Lettergrepen{"ka", "ri", "mo",  "sen", "berg", "ov", "ic",  "an", "der", "le",  "ma",  "tin",
                                     "ko", "va", "lie", "rov", "ha",   "ns", "ter", "gu", "pa",  "dze", "shi", "wa",
                                     "el", "ro", "nal", "di",  "zo",   "ba", "chi", "ne", "us",  "to",  "mar", "qui"};
const QList<QByteArray> Voornamen{"Jan",   "Anna", "Magnus", "Zoe",   "Ivan",   "Maria", "Ali",   "Li",
                                  "Sofia", "Noah", "Arjun",  "Elena", "Pieter", "Ewa",   "Omar",  "Yuki",
                                  "Lucas", "Nina", "Rahul",  "Olga",  "Tomas",  "Ines",  "David", "Sara"};
const QList<QByteArray> Federaties{"NED", "GER", "IND", "RUS", "FRA", "ESP", "USA", "BEL", "POL", "TUR"};

struct Fidebestanden
{
    QTemporaryDir map;
    QString zip;
    QString lijsten; // LIJSTEN
    QStringList namen; // of Spelers players spread over the list, as a report writes them
};

// The list's lines, the same on every run.
void SchrijfTekst(QFile &uit, QStringList &namen)
{
    std::mt19937 toeval(20261201);
    const auto kies = [&toeval](const QList<QByteArray> &keuzes) {
        return keuzes[int(toeval() % unsigned(keuzes.size()))];
    };
    QByteArray blok = Fidekop() + "\r\n";
    for (int i = 0; i < Regels; ++i) {
        QByteArray achternaam;
        for (int d = 0, n = 2 + int(toeval() % 3); d < n; ++d)
            achternaam += kies(Lettergrepen);
        achternaam[0] = char(achternaam[0] - 'a' + 'A');
        Fidetestspeler speler{QByteArray::number(100000000 + i), achternaam + ", " + kies(Voornamen), kies(Federaties),
                              toeval() % 5 ? "M" : "F"};
        if (toeval() % 3 == 0)
            speler.rating[0] = QByteArray::number(1400 + toeval() % 1400);
        if (toeval() % 5 == 0)
            speler.rating[1] = QByteArray::number(1400 + toeval() % 1400);
        if (toeval() % 6 == 0)
            speler.rating[2] = QByteArray::number(1400 + toeval() % 1400);
        speler.geboortejaar = QByteArray::number(1930 + toeval() % 90);
        blok += Fideregel(speler) + "\r\n";
        if (i % (Regels / Spelers) == 7 && namen.size() < Spelers)
            namen.append(QString::fromLatin1(speler.naam));
        if (blok.size() > 4 * 1024 * 1024) {
            uit.write(blok);
            blok.clear();
        }
    }
    uit.write(blok);
}

const Fidebestanden &Bestanden()
{
    // Destroyed at the end of the run, and with it the folder and its 400 MB.
    static const std::unique_ptr<Fidebestanden> bestanden = [] {
        auto b = std::make_unique<Fidebestanden>();
        const QString tekst = b->map.filePath(u"players_list_foa.txt"_qs);
        QFile uit(tekst);
        if (!uit.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(tekst));
        SchrijfTekst(uit, b->namen);
        uit.close();
        b->zip = b->map.filePath(u"players_list.zip"_qs);
        int fout = 0;
        zip_t *zip = zip_open(QFile::encodeName(b->zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
        zip_source_t *bron = zip ? zip_source_file(zip, QFile::encodeName(tekst).constData(), 0, -1) : nullptr;
        if (!bron || zip_file_add(zip, "players_list_foa.txt", bron, 0) < 0 || zip_close(zip) != 0)
            qFatal("cannot zip the list");
        QFile::remove(tekst);
        b->lijsten = b->map.filePath(u"LIJSTEN"_qs);
        QDir().mkpath(b->lijsten);
        return b;
    }();
    return *bestanden;
}

void Piek(benchmark::State &state)
{
    if (const std::optional<double> piek = Piekgeheugen())
        state.counters["MB peak"] = *piek / (1024 * 1024);
}

double UnzipSeconden()
{
    QProcess unzip;
    unzip.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer klok;
    klok.start();
    unzip.start(u"unzip"_qs, {u"-p"_qs, Bestanden().zip});
    if (!unzip.waitForFinished(-1) || unzip.exitCode() != 0)
        qFatal("unzip -p failed");
    return double(klok.nsecsElapsed()) / 1e9;
}

double &Unzipduur()
{
    static double duur = 0;
    return duur;
}

void BM_UnzipP(benchmark::State &state)
{
    Bestanden();
    for (auto _ : state) {
        const double seconden = UnzipSeconden();
        state.SetIterationTime(seconden);
        Unzipduur() = Unzipduur() == 0 ? seconden : std::min(Unzipduur(), seconden);
    }
    Piek(state);
}
BENCHMARK(BM_UnzipP)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_Import(benchmark::State &state)
{
    double snelste = 0;
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        const Resultaat<Nieuwelijst> lijst = NeemLijstOver(u'F', Bestanden().zip, Bestanden().lijsten);
        const double seconden = double(klok.nsecsElapsed()) / 1e9;
        if (!lijst)
            qFatal("the list was not taken in: %s", qPrintable(lijst.reden()));
        state.SetIterationTime(seconden);
        snelste = snelste == 0 ? seconden : std::min(snelste, seconden);
    }
    if (Unzipduur() > 0)
        state.counters["x unzip"] = snelste / Unzipduur();
    Piek(state);
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

QString Klassiek()
{
    return QDir(Bestanden().lijsten).filePath(RatinglijstBestandsnaam(u'F'));
}

void BM_Opzoeken(benchmark::State &state)
{
    // As the report writes them: particles first, accents FIDE drops.
    const QSet<QString> namen(Bestanden().namen.cbegin(), Bestanden().namen.cend());
    qsizetype gevonden = 0;
    for (auto _ : state) {
        const Opzoeking opzoeking = ZoekSpelersInRatinglijst(Klassiek(), namen, {}, Naamvergelijking::Gevouwen);
        if (opzoeking.fout)
            qFatal("%s", qPrintable(opzoeking.fout->reden));
        gevonden = opzoeking.gevonden.size();
    }
    state.counters["found"] = double(gevonden);
    Piek(state);
}
BENCHMARK(BM_Opzoeken)->Unit(benchmark::kMillisecond)->Iterations(2);

const Lijstzoeker &Zoeker()
{
    static const Lijstzoeker *zoeker = [] {
        Resultaat<Lijstzoeker> gelezen = Lijstzoeker::Lees(Klassiek());
        if (!gelezen)
            qFatal("%s", qPrintable(gelezen.reden()));
        return new Lijstzoeker(std::move(*gelezen));
    }();
    return *zoeker;
}

void BM_Zoekerlezen(benchmark::State &state)
{
    std::optional<double> vastgehouden;
    for (auto _ : state) {
        const std::optional<double> voor = Procesgeheugen();
        Zoeker();
        const std::optional<double> na = Procesgeheugen();
        if (voor && na)
            vastgehouden = (*na - *voor) / (1024 * 1024);
    }
    if (vastgehouden)
        state.counters["MB held"] = *vastgehouden;
    Piek(state);
}
BENCHMARK(BM_Zoekerlezen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Kandidaten(benchmark::State &state)
{
    // Names not found as they stand: a letter off in each, as a page may have it.
    QStringList namen;
    for (QString naam : Bestanden().namen) {
        naam[1] = naam[1] == u'a' ? u'e' : u'a';
        namen.append(naam);
    }
    const Lijstzoeker &zoeker = Zoeker();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZoekKandidaten(zoeker, namen));
    Piek(state);
}
// The search runs in threads: "CPU" is theirs together, "Time" the wall clock.
BENCHMARK(BM_Kandidaten)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime()->UseRealTime();

void Toetsaanslag(benchmark::State &state, const QString &tekst)
{
    const Lijstzoeker &zoeker = Zoeker();
    for (auto _ : state)
        benchmark::DoNotOptimize(zoeker.zoek(tekst, 50));
    Piek(state);
}
BENCHMARK_CAPTURE(Toetsaanslag, een_letter, u"k"_qs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Toetsaanslag, drie_letters, u"kar"_qs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Toetsaanslag, nergens, u"zzyzx"_qs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Toetsaanslag, cijfers, u"1000123"_qs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
