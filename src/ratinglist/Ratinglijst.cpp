// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ratinglijst.h"

#include "Naamvouwing.h"
#include "Ratingsoort.h"
#include "text/AnsiTekst.h"
#include "text/Invoerbestand.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <bitset>

namespace {

// Lets through the fields sought and few others, at the cost of a few
// instructions a line: a list of 100,000 lines is met with two hundred names
// or numbers, and hashing every line's field for a set would cost more than
// the rest of the line's handling.
class Veldzeef
{
public:
    explicit Veldzeef(const QSet<QString> &velden)
    {
        for (const QString &veld : velden)
            m_bits.set(Vak(veld));
    }

    bool misschien(QStringView veld) const { return m_bits.test(Vak(veld)); }

private:
    static constexpr int Vakbits = 16; // 8 kB; two hundred fields leave most lines out at once
    static constexpr qsizetype Randtekens = 4;

    // The length and at most four characters at each end: a number of up to
    // eight digits whole, and of a long name the parts that differ most, in a fixed time.
    static std::size_t Vak(QStringView veld)
    {
        const qsizetype rand = std::min(veld.size(), Randtekens);
        const quint64 sleutel =
            (Woord(veld.first(rand)) * 0x9E3779B97F4A7C15u) ^ (Woord(veld.last(rand)) + quint64(veld.size()));
        return std::size_t((sleutel * 0xC2B2AE3D27D4EB4Fu) >> (64 - Vakbits));
    }

    // At most four characters side by side in one word.
    static quint64 Woord(QStringView tekens)
    {
        quint64 woord = 0;
        for (const QChar teken : tekens)
            woord = woord << 16 | teken.unicode();
        return woord;
    }

    static constexpr std::size_t Vakken = std::size_t(1) << Vakbits;

    std::bitset<Vakken> m_bits;
};

} // namespace

QString RatinglijstBestandsnaam(QChar ratingsoort)
{
    const Ratingsoortgegevens *soort = RatingsoortMetCode(ratingsoort);
    return soort ? soort->lijstbestand : QString();
}

std::array<QStringView, 8> RatingregelVeldstukken(QStringView regel)
{
    std::array<QStringView, 8> velden;
    qsizetype begin = 0;
    for (QStringView &veld : velden) {
        if (begin > regel.size())
            break;
        qsizetype puntkomma = regel.indexOf(u';', begin);
        if (puntkomma < 0)
            puntkomma = regel.size(); // the line's own end acts as the last ";"
        veld = regel.sliced(begin, puntkomma - begin);
        begin = puntkomma + 1;
    }
    return velden;
}

QStringView Naamveld(QStringView regel)
{
    const qsizetype begin = regel.indexOf(u';') + 1;
    if (begin == 0)
        return {};
    const qsizetype einde = regel.indexOf(u';', begin);
    return regel.sliced(begin, (einde < 0 ? regel.size() : einde) - begin);
}

Kandidaat Regelkandidaat(QStringView regel, qsizetype regelnummer, Kandidaat::Soort soort)
{
    const std::array<QStringView, 8> velden = RatingregelVeldstukken(regel);
    return {velden[0].toString(), velden[1].toString(), velden[4].toString(), velden[6].toString(), soort,
            regelnummer,          velden[2].toString(), velden[3].toString(), velden[7].toString()};
}

QDebug operator<<(QDebug debug, const Ratinggegevens &gegevens)
{
    const QDebugStateSaver bewaarder(debug);
    debug.nospace() << "Ratinggegevens(" << gegevens.ID << ", " << gegevens.Rating << ", " << gegevens.GebJaar << ", "
                    << gegevens.Geslacht << ", " << gegevens.Titel << ", " << gegevens.Federatie << ')';
    return debug;
}

QString Geslacht(const QString &sekse)
{
    if (sekse == u"M")
        return QStringLiteral("m");
    if (sekse == u"V")
        return QStringLiteral("w");
    return {};
}

Ratinggegevens RatinggegevensVan(const Kandidaat &regel)
{
    return {regel.relatienummer, regel.rating.rightJustified(4, u' '),
            regel.geboortejaar,  Geslacht(regel.sekse),
            regel.titel,         regel.federatie};
}

Leesgrenzen LeesgrenzenVan(const QString &pad)
{
    const QString naam = QFileInfo(pad).fileName();
    for (const Ratingsoortgegevens &soort : Ratingsoorten()) {
        if (IsFidesoort(soort.code) && soort.lijstbestand == naam)
            return Fidelijstgrenzen;
    }
    return Lijstgrenzen;
}

Resultaat<void> LoopLijstDoor(QIODevice &lijst, const Regelbezoeker &bezoek, const Leesgrenzen &grenzen)
{
    AnsiRegellezer lezer(lijst, grenzen, Eindteken::Gewoon);
    qsizetype regelnummer = 0;
    while (!lezer.eof()) {
        const QStringView regel = lezer.volgendeRegel();
        if (lezer.fout() || !bezoek(regel, ++regelnummer))
            break;
    }
    if (lezer.fout())
        return *lezer.fout();
    return {};
}

Resultaat<void> LoopLijstDoor(const QString &pad, const Regelbezoeker &bezoek)
{
    const Leesgrenzen grenzen = LeesgrenzenVan(pad);
    const auto lijst = OpenInvoerbestand(pad, grenzen.maxBytes);
    if (!lijst)
        return lijst.fout();
    const Resultaat<void> gelezen = LoopLijstDoor(**lijst, bezoek, grenzen);
    if (gelezen)
        return {};
    Fout fout = gelezen.fout();
    fout.reden = QStringLiteral("%1: %2").arg(QFileInfo(pad).fileName(), fout.reden);
    return fout;
}

Lijstlezing LezingVan(QIODevice &lijst)
{
    return [&lijst](const Regelbezoeker &bezoek) { return LoopLijstDoor(lijst, bezoek); };
}

Lijstlezing LezingVan(const QString &pad)
{
    return [&pad](const Regelbezoeker &bezoek) { return LoopLijstDoor(pad, bezoek); };
}

namespace {

// The lines of one name sought, as far as a lookup keeps them.
struct Naamtreffers
{
    QList<Kandidaat> regels;
    qsizetype aantal = 0;

    // Keeps the line when there is room, or when it is the name's first line
    // with a number sought: a remembered link may choose it.
    void neem(QStringView regel, qsizetype regelnummer, const QSet<QString> &nummers)
    {
        ++aantal;
        if (regels.size() < MaxNaamregels) {
            regels.append(Regelkandidaat(regel, regelnummer));
            return;
        }
        if (nummers.isEmpty())
            return;
        const QString nummer = regel.left(regel.indexOf(u';')).toString();
        const auto metNummer = [&nummer](const Kandidaat &k) { return k.relatienummer == nummer; };
        if (nummers.contains(nummer) && std::none_of(regels.cbegin(), regels.cend(), metNummer))
            regels.append(Regelkandidaat(regel, regelnummer));
    }
};

// The names sought by their folded form: several of the report's names may fold alike.
class Gevouwenzoeker
{
public:
    explicit Gevouwenzoeker(const QSet<QString> &namen)
    {
        for (const QString &naam : namen) {
            m_gevouwen.vouw(naam);
            m_perSleutel[m_gevouwen.sleutel()].append(naam);
        }
    }

    // The names sought that the list's name field folds to; null when none.
    const QStringList *namen(QStringView lijstnaam)
    {
        m_gevouwen.vouw(lijstnaam);
        const auto gevonden = m_perSleutel.constFind(m_gevouwen.sleutel());
        return gevonden == m_perSleutel.cend() ? nullptr : &*gevonden;
    }

private:
    Gevouwennaam m_gevouwen;
    QHash<QString, QStringList> m_perSleutel;
};

// The lookup over the lines that loop hands over.
Opzoeking ZoekSpelers(const QSet<QString> &namen, const QSet<QString> &nummers, Naamvergelijking vergelijking,
                      const Lijstlezing &loop)
{
    Opzoeking opzoeking;
    // Views, so a list line's fields are compared without a copy.
    QSet<QStringView> gezocht;
    for (const QString &naam : namen)
        gezocht.insert(naam);
    const Veldzeef gezochteNamen(namen);
    const Veldzeef gezochteNummers(nummers);
    QHash<QString, Naamtreffers> perNaam;
    std::optional<Gevouwenzoeker> gevouwen;
    if (vergelijking == Naamvergelijking::Gevouwen)
        gevouwen.emplace(namen);
    const auto bezoek = [&](QStringView regel, qsizetype regelnummer) {
        // Only the name and number fields decide; the line is split further only on a match.
        const QStringView naam = Naamveld(regel);
        if (gevouwen) {
            if (const QStringList *zelfdeNamen = gevouwen->namen(naam))
                for (const QString &gezochte : *zelfdeNamen)
                    perNaam[gezochte].neem(regel, regelnummer, nummers);
        } else if (gezochteNamen.misschien(naam) && gezocht.contains(naam)) {
            perNaam[naam.toString()].neem(regel, regelnummer, nummers);
        }
        if (!nummers.isEmpty()) {
            const QStringView nummer = regel.left(regel.indexOf(u';')); // all of a line without ";"
            if (gezochteNummers.misschien(nummer) && nummers.contains(nummer.toString())
                && !opzoeking.perNummer.contains(nummer.toString()))
                opzoeking.perNummer.insert(nummer.toString(), RatinggegevensVan(Regelkandidaat(regel, regelnummer)));
        }
        // With any name sought the list is read to its end, to find the names that stand twice.
        return !namen.isEmpty() || opzoeking.perNummer.size() < nummers.size();
    };
    if (const Resultaat<void> gelezen = loop(bezoek); !gelezen)
        opzoeking.fout = gelezen.fout();
    for (auto it = perNaam.cbegin(); it != perNaam.cend(); ++it) {
        opzoeking.gevonden.insert(it.key(), RatinggegevensVan(it->regels.front()));
        if (it->aantal > 1) {
            opzoeking.meervoudig.insert(it.key(), it->regels);
            opzoeking.aantalRegels.insert(it.key(), it->aantal);
        }
    }
    return opzoeking;
}

} // namespace

Naamvergelijking NaamvergelijkingVan(QChar ratingsoort)
{
    return IsFidesoort(ratingsoort) ? Naamvergelijking::Gevouwen : Naamvergelijking::Exact;
}

Opzoeking ZoekSpelersInRatinglijst(QIODevice &lijst, const QSet<QString> &namen, const QSet<QString> &nummers,
                                   Naamvergelijking vergelijking)
{
    return ZoekSpelers(namen, nummers, vergelijking, LezingVan(lijst));
}

Opzoeking ZoekSpelersInRatinglijst(const QString &pad, const QSet<QString> &namen, const QSet<QString> &nummers,
                                   Naamvergelijking vergelijking)
{
    return ZoekSpelers(namen, nummers, vergelijking, LezingVan(pad));
}
