// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The candidate search on the largest input the tables allow: 200 names not found,
// looked up in a rating list of 100,000 lines.
// Run by hand: build/bench/bench_kandidaten --benchmark_repetitions=5

#include "ratinglist/Kandidaten.h"
#include "text/AnsiTekst.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QSet>

#include <random>

namespace {

constexpr int Lijstregels = 100000;
constexpr int Gezocht = 200;

// Surnames are built from stems and endings, so the list holds the near neighbours
// (Jansen, Janssen, Jansma) that make the edit-distance step work.
const QStringList Stammen{
    u"Jans"_qs,     u"Pieter"_qs,   u"Bakk"_qs,    u"Vis"_qs,   u"Berg"_qs,       u"Dijk"_qs,     u"Hout"_qs,
    u"Veen"_qs,     u"Broek"_qs,    u"Smit"_qs,    u"Mol"_qs,   u"Kok"_qs,        u"Bos"_qs,      u"Vos"_qs,
    u"Meij"_qs,     u"Muld"_qs,     u"Dekk"_qs,    u"Brouw"_qs, u"Wit"_qs,        u"Hoek"_qs,     u"Kuip"_qs,
    u"Post"_qs,     u"Graaf"_qs,    u"Boer"_qs,    u"Leeuw"_qs, u"Kramer"_qs,     u"Haan"_qs,     u"Groot"_qs,
    u"Vlie"_qs,     u"Schouten"_qs, u"Huis"_qs,    u"Brink"_qs, u"Lange"_qs,      u"Jong"_qs,     u"Klein"_qs,
    u"Wouter"_qs,   u"Gerrit"_qs,   u"Hendrik"_qs, u"Dirk"_qs,  u"Willem"_qs,     u"Stee"_qs,     u"M\u00fcll"_qs,
    u"Ko\u00e7"_qs, u"S\u00f8r"_qs, u"Lemair"_qs,  u"Nijhu"_qs, u"Bru\u00efn"_qs, u"Ho\u00ebk"_qs};
const QStringList Uitgangen{{},        u"en"_qs,  u"er"_qs,   u"ers"_qs,  u"man"_qs,  u"mans"_qs, u"stra"_qs,
                            u"sma"_qs, u"ink"_qs, u"huis"_qs, u"kamp"_qs, u"veld"_qs, u"hof"_qs,  u"sen"_qs};
const QStringList Tussenvoegsels{
    {}, {}, {}, {}, u"de"_qs, u"van"_qs, u"van der"_qs, u"van den"_qs, u"van de"_qs, u"ter"_qs, u"den"_qs};
const QStringList Voornamen{u"Jan"_qs,           u"Piet"_qs,     u"Klaas"_qs,     u"Kees"_qs,       u"Henk"_qs,
                            u"Willem"_qs,        u"Johannes"_qs, u"Pieter"_qs,    u"Dirk"_qs,       u"Gerrit"_qs,
                            u"Anna"_qs,          u"Maria"_qs,    u"Johanna"_qs,   u"Els"_qs,        u"Ineke"_qs,
                            u"Sanne"_qs,         u"Lotte"_qs,    u"Daan"_qs,      u"Bram"_qs,       u"Sem"_qs,
                            u"Lucas"_qs,         u"Thijs"_qs,    u"Ruben"_qs,     u"Femke"_qs,      u"Anouk"_qs,
                            u"Zo\u00eb"_qs,      u"No\u00e9"_qs, u"Ren\u00e9"_qs, u"Andr\u00e9"_qs, u"Jos\u00e9"_qs,
                            u"Mari\u00eblle"_qs, u"Cor"_qs,      u"Wim"_qs,       u"Ton"_qs,        u"Erik"_qs,
                            u"Frank"_qs,         u"Marco"_qs,    u"Sander"_qs,    u"Jeroen"_qs,     u"Martijn"_qs,
                            u"Arjen"_qs,         u"Hans"_qs,     u"Jaap"_qs,      u"Joost"_qs,      u"Koen"_qs,
                            u"Tim"_qs,           u"Max"_qs,      u"Noah"_qs,      u"Emma"_qs};

struct Persoon
{
    QString achternaam, voornamen, tussenvoegsel;
};

class Namenmaker
{
public:
    Persoon Nieuw()
    {
        Persoon p;
        p.achternaam = Kies(Stammen) + Kies(Uitgangen);
        p.voornamen = Kies(Voornamen);
        if (m_toeval() % 4 == 0)
            p.voornamen += u' ' + Kies(Voornamen);
        p.tussenvoegsel = Kies(Tussenvoegsels);
        return p;
    }
    int Getal(int grens) { return int(m_toeval() % unsigned(grens)); }

private:
    const QString &Kies(const QStringList &lijst) { return lijst[Getal(int(lijst.size()))]; }

    std::mt19937 m_toeval{20240301};
};

// The list writes "Wit, Jan de".
QString Lijstnaam(const Persoon &p)
{
    QString naam = p.achternaam + u", "_qs + p.voornamen;
    if (!p.tussenvoegsel.isEmpty())
        naam += u' ' + p.tussenvoegsel;
    return naam;
}

// The report turns the page's "Jan Piet de Wit" into "Piet de Wit, Jan": the first
// word is the first name, particles right after it move to the front, capitalised.
QString Rapportnaam(const Persoon &p)
{
    QStringList woorden = p.voornamen.split(u' ');
    const QString voornaam = woorden.takeFirst();
    if (!p.tussenvoegsel.isEmpty())
        woorden.append(p.tussenvoegsel);
    woorden.append(p.achternaam);
    QString naam = woorden.join(u' ');
    naam[0] = naam[0].toUpper();
    return naam + u", "_qs + voornaam;
}

struct Invoer
{
    QByteArray lijst;
    QStringList namen;
};

// A quarter of the names is someone from the list as the report writes them, a
// quarter has a typing error, a quarter lost its accents, a quarter is nobody.
Invoer MaakInvoer()
{
    Namenmaker maker;
    Invoer invoer;
    QList<Persoon> personen;
    invoer.lijst = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n";
    for (int i = 0; i < Lijstregels; ++i) {
        const Persoon p = maker.Nieuw();
        if (i % (Lijstregels / Gezocht) == 0)
            personen.append(p);
        invoer.lijst += NaarAnsi(QStringLiteral("%1;%2;;NED;%3;%4;%5;M\r\n")
                                     .arg(7000000 + i)
                                     .arg(Lijstnaam(p))
                                     .arg(1000 + maker.Getal(1500))
                                     .arg(maker.Getal(60))
                                     .arg(1940 + maker.Getal(70)));
    }
    for (int i = 0; i < Gezocht; ++i) {
        QString naam = Rapportnaam(personen[i]);
        switch (i % 4) {
        case 1: naam[1 + maker.Getal(int(naam.size()) - 1)] = u'x'; break;
        case 2:
            naam = naam.normalized(QString::NormalizationForm_D);
            naam.removeIf([](QChar c) { return c.isMark(); });
            break;
        case 3: naam = u"Zzyzx"_qs + naam; break;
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
        const QHash<QString, Kandidatenlijst> kandidaten = ZoekKandidaten(lijst, invoer.namen);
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

} // namespace

BENCHMARK_MAIN();
