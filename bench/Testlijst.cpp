// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testlijst.h"

#include "text/AnsiTekst.h"

namespace {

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
// The empty ending leaves a stem as a surname by itself, such as "Smit".
const QStringList Uitgangen{{},        u"en"_qs,  u"er"_qs,   u"ers"_qs,  u"man"_qs,  u"mans"_qs, u"stra"_qs,
                            u"sma"_qs, u"ink"_qs, u"huis"_qs, u"kamp"_qs, u"veld"_qs, u"hof"_qs,  u"sen"_qs};
// Kies gives each entry the same chance, so the repeated empty ones are a weight: 4 in 11 people
// have no particle.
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

} // namespace

// Each choice takes a number from the one generator, so an extra draw, or an entry added to a list
// above, changes the people that follow and with them the input the benchmarks measure.
Persoon Namenmaker::Nieuw()
{
    Persoon p;
    p.achternaam = Kies(Stammen) + Kies(Uitgangen);
    p.voornamen = Kies(Voornamen);
    // One person in four gets a second first name, which may equal the first: nothing compares the
    // two.
    if (m_toeval() % 4 == 0)
        p.voornamen += u' ' + Kies(Voornamen);
    p.tussenvoegsel = Kies(Tussenvoegsels);
    // Numbers run on without gaps from 7000000, so no two people of one maker share one, even
    // where their names are equal.
    p.relatienummer = QString::number(m_nummer++);
    return p;
}

// The list must not be empty, since Getal divides by its size. The result refers into the list, so
// the list has to outlive it.
const QString &Namenmaker::Kies(const QStringList &lijst)
{
    return lijst[Getal(int(lijst.size()))];
}

QString Lijstnaam(const Persoon &p)
{
    QString naam = p.achternaam + u", "_qs + p.voornamen;
    if (!p.tussenvoegsel.isEmpty())
        naam += u' ' + p.tussenvoegsel;
    return naam;
}

QString Rapportnaam(const Persoon &p)
{
    QStringList woorden = p.voornamen.split(u' ');
    // Only the first word goes behind the comma. "Jan Piet", "de", "Wit" leaves Piet, de, Wit,
    // which gives "Piet de Wit, Jan".
    const QString voornaam = woorden.takeFirst();
    if (!p.tussenvoegsel.isEmpty())
        woorden.append(p.tussenvoegsel);
    woorden.append(p.achternaam);
    QString naam = woorden.join(u' ');
    // Matters when a particle comes first: "de Wit" becomes "De Wit".
    naam[0] = naam[0].toUpper();
    return naam + u", "_qs + voornaam;
}

// The maker comes by reference and moves on, so a caller's later draws continue after the list's.
// elke must be at least 1.
Testlijst MaakTestlijst(Namenmaker &maker, int regels, int elke)
{
    Testlijst lijst;
    lijst.bytes = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n";
    for (int i = 0; i < regels; ++i) {
        const Persoon p = maker.Nieuw();
        // Starts with the first person: 100000 lines with elke 500 keep 0, 500, up to 99500, which
        // is 200 people.
        if (i % elke == 0)
            lijst.personen.append(p);
        // Ratings run from 1000 to 2499, games from 0 to 59, birth years from 1940 to 2009. These
        // are drawn for every line, kept or not, so elke has no effect on the bytes.
        lijst.bytes += NaarAnsi(QStringLiteral("%1;%2;;NED;%3;%4;%5;M\r\n")
                                    .arg(p.relatienummer, Lijstnaam(p))
                                    .arg(1000 + maker.Getal(1500))
                                    .arg(maker.Getal(60))
                                    .arg(1940 + maker.Getal(70)));
    }
    return lijst;
}
