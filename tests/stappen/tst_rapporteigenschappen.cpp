// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer and the check before saving, held together: on generated
// tournaments and rating lists, with values of every width, empty, too long
// and no number at all, every unedited report passes the check as step 9's
// save asks it (ControleerRapporttekst), without a single fault; the
// federation's report and FIDE's alike.

#include "Hulp.h"
#include "Testtoernooien.h"
#include "ratinglist/Ratinglijst.h"
#include "report/Rapportregels.h"
#include "report/Rapportsamenstelling.h"
#include "stappen/Rapportagestap.h"
#include "state/Programmatoestand.h"
#include "webpages/Normalisatie.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

constexpr int Toernooien = 900;

// What the generated reports must have held, so that the test cannot quietly
// stop covering the widths that once went wrong.
struct Dekking
{
    bool langNummer = false; // a federation number of eight to eleven digits
    bool kortJaar = false; // a birth year of two digits
    bool legeFederatie = false; // a federation of three blanks
    bool vrijeRonde = false; // a row with one player
    bool langeNaam = false; // a name cut to its columns
};

class Generator
{
public:
    explicit Generator(quint32 zaad)
        : m_kans(zaad)
    { }

    int getal(int van, int tot) { return int(m_kans.bounded(van, tot + 1)); }
    bool kans(int procent) { return getal(1, 100) <= procent; }
    QString uit(const QStringList &keuzes) { return keuzes.at(getal(0, int(keuzes.size()) - 1)); }

    QString cijfers(int aantal)
    {
        QString tekst;
        for (int i = 0; i < aantal; ++i)
            tekst += QChar(u'0' + getal(0, 9));
        return tekst;
    }

    // A name as a results page writes it: first name, maybe particles, surname of any length.
    QString paginanaam()
    {
        static const QString letters = u"abcdefghijklmnopqrstuvwxyz\u00e9\u00eb\u00ef\u00f6\u00fc\u00e7-"_qs;
        QString achternaam = QString(QChar(u'A' + getal(0, 25)));
        for (int i = getal(0, 44); i > 0; --i)
            achternaam += letters.at(getal(0, int(letters.size()) - 1));
        const QString tussen = kans(30) ? uit({u"de "_qs, u"van "_qs, u"van der "_qs, u"ter "_qs}) : QString();
        return uit({u"Jan"_qs, u"Els"_qs, u"Ren\u00e9"_qs, u"Anna-Marie"_qs, u"K."_qs}) + u' ' + tussen + achternaam;
    }

    QString rating()
    {
        return uit({QString(), cijfers(getal(1, 6)), u" "_qs + cijfers(4), cijfers(4) + u' ', u"abc"_qs, u"18 43"_qs,
                    cijfers(4)});
    }
    QString relatienummer()
    {
        return uit({QString(), cijfers(7), cijfers(7), cijfers(getal(1, 13)), u" "_qs + cijfers(7), u"-"_qs});
    }
    QString geboortejaar()
    {
        return uit({QString(), cijfers(4), cijfers(2), cijfers(getal(1, 6)), u"1975-03-01"_qs, cijfers(4) + u' '});
    }
    QString federatie() { return uit({u"NED"_qs, u"   "_qs, u"NL "_qs, u" BE"_qs, u"FRA"_qs, u"a b"_qs}); }
    QString uitslag() { return uit({u"1-0"_qs, u"0-1"_qs, u"rem"_qs, u"1-0"_qs, u"0-1"_qs, u"+-"_qs, u"1/2"_qs}); }

    QList<int> geschud(int aantal)
    {
        QList<int> rij(aantal);
        std::iota(rij.begin(), rij.end(), 0);
        for (int i = aantal - 1; i > 0; --i)
            std::swap(rij[i], rij[getal(0, i)]);
        return rij;
    }

private:
    QRandomGenerator m_kans;
};

// A bye row's result, which the page may give as any result.
void VrijeUitslagen(Generator &g, Rondepartijen &rondes, int rmin, int rmax)
{
    for (int r = rmin; r <= rmax; ++r) {
        for (Partij &partij : rondes[r]) {
            if (partij.zwart.isEmpty())
                partij.uitslag = g.uit({u"1-0"_qs, u"rem"_qs, u"0-1"_qs, u"+-"_qs});
        }
    }
}

// What the FIDE list gives beyond the federation's fields, fitting or not.
void Fidegegevens(Generator &g, QList<TSpeler> &spelers)
{
    for (TSpeler &speler : spelers) {
        speler.Geslacht = g.uit({u"m"_qs, u"w"_qs, QString(), u"M"_qs, u"x"_qs});
        speler.Titel = g.uit({QString(), QString(), u"GM"_qs, u"WFM"_qs, u" IM"_qs, u"Grootmeester"_qs, u"g m"_qs});
        speler.Federatie = g.uit({QString(), u"NED"_qs, u"GER"_qs, u"BELG"_qs, u"a b"_qs, u"\u00d6ST"_qs});
    }
}

struct Gegenereerd
{
    TToernooi toernooi;
    Rondepartijen rondes{"Rondepartijen"};
    QByteArray lijst;
};

Gegenereerd Genereer(Generator &g, Dekking &dekking)
{
    Gegenereerd uit;
    // Distinct players: the same name twice in one round is a page's contradiction, which the check names.
    QStringList namen;
    QSet<QString> gezien;
    const int aantal = g.getal(1, 40);
    while (namen.size() < aantal) {
        const Resultaat<QString> naam = NaamGenormaliseerd(g.paginanaam());
        if (naam && !gezien.contains(*naam)) {
            gezien.insert(*naam);
            namen.append(*naam);
        }
    }

    const int rondes = g.getal(1, 12);
    const int rmin = g.getal(1, rondes);
    const int rmax = g.getal(rmin - 1, rondes); // now and then no round at all
    uit.toernooi = Toernooi(u'1', u"Gegenereerd toernooi"_qs, rmin, rmax);
    uit.toernooi.Plaats = u"Zwolle"_qs;
    uit.toernooi.Federatie = g.federatie();
    uit.toernooi.Begindatum = u"2025/03/01"_qs;
    uit.toernooi.Einddatum = u"2025/03/30"_qs;
    uit.toernooi.Indeling = u"Zwitsers"_qs;
    uit.toernooi.Arbiter = u"A. Arbiter"_qs;
    uit.toernooi.Speeltempo = u"90 min + 30 s"_qs;
    dekking.legeFederatie = dekking.legeFederatie || (uit.toernooi.Federatie == u"   " && rmin <= rmax);

    for (int r = 1; r <= rondes; ++r) {
        if (g.kans(10))
            continue; // a round without games
        const QString datum = g.kans(90) ? u"25/03/%1"_qs.arg(r, 2, 10, QChar(u'0')) : u"??/??/??"_qs;
        const QList<int> volgorde = g.geschud(aantal);
        const int spelend = g.getal(1, aantal); // some sit the round out
        for (int k = 0; k + 1 < spelend; k += 2)
            uit.rondes[r].append({datum, namen[volgorde[k]], namen[volgorde[k + 1]], g.uitslag()});
        if (spelend % 2 == 1) {
            uit.rondes[r].append({datum, namen[volgorde[spelend - 1]], QString(), u"1-0"_qs});
            dekking.vrijeRonde = true;
        }
    }

    uit.lijst = "Relatienummer;Naam;Titel;Federatie;Rating;Partijen;Geboortejaar;Sekse\r\n";
    for (const QString &naam : std::as_const(namen)) {
        if (g.kans(15))
            continue; // not in the list
        const QString id = g.relatienummer();
        const QString jaar = g.geboortejaar();
        const QString regel = id + u';' + naam + u";;NED;"_qs + g.rating() + u";12;"_qs + jaar + u";M\r\n"_qs;
        uit.lijst += regel.toLatin1();
        dekking.langNummer = dekking.langNummer || (id.size() >= 8 && id.size() <= 11);
        dekking.kortJaar = dekking.kortJaar || jaar.size() == 2;
        dekking.langeNaam = dekking.langeNaam || naam.size() > MaxNaambreedte;
    }
    return uit;
}

// What the generated FIDE reports must have held.
struct Fidedekking
{
    bool vrijeRonde = false; // "0000 - U"
    bool halvePunt = false; // points ending in .5
    bool gedeeldePlaats = false; // two players of one rank
    bool titel = false; // a title in its columns
    bool eigenFederatie = false; // a federation other than the tournament's
};

void Dekken(const Rapportinhoud &rapport, Fidedekking &dekking)
{
    const QStringList regels = VulRapportage(rapport).regels;
    QSet<QString> plaatsen;
    for (const QString &regel : regels) {
        if (!regel.startsWith(u"001"))
            continue;
        dekking.vrijeRonde = dekking.vrijeRonde || regel.contains(u"0000 - U"_qs);
        dekking.halvePunt = dekking.halvePunt || regel.mid(83, 1) == u"5";
        const QString plaats = regel.mid(85, 4);
        dekking.gedeeldePlaats = dekking.gedeeldePlaats || plaatsen.contains(plaats);
        plaatsen.insert(plaats);
        dekking.titel = dekking.titel || !regel.mid(10, 3).trimmed().isEmpty();
        dekking.eigenFederatie = dekking.eigenFederatie || regel.mid(53, 3) == u"GER";
    }
}

// Fails naming the generated tournament and the line of its first fault.
void GeenFouten(const Rapportinhoud &rapport, quint32 zaad)
{
    Programmatoestand toestand;
    toestand.Rapport = rapport;
    const Gemaaktrapport gemaakt = VulRapportage(toestand.Rapport);
    const QStringList &regels = gemaakt.regels;
    const Rapporttekstcontrole controle = ControleerRapporttekst(toestand, gemaakt, gemaakt.tekst);
    if (!controle.fouten.isEmpty()) {
        const Rapportfout &fout = controle.fouten.front();
        Faal(u"tournament %1 (%2): %3\n%4"_qs.arg(zaad).arg(rapport.Vorm == Rapportvorm::Fide ? u"FIDE"_qs : u"KNSB"_qs,
                                                            fout.tekst, regels.value(fout.regel - 1)));
    }
}

} // namespace

class TstRapporteigenschappen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ongewijzigdRapportZonderFouten()
    {
        Dekking dekking;
        Fidedekking fidedekking;
        for (quint32 zaad = 1; zaad <= Toernooien; ++zaad) {
            Generator g(zaad);
            Gegenereerd gegenereerd = Genereer(g, dekking);
            const Resultaat<Samenstelling> samengesteld = StelRapportSamen(
                gegenereerd.toernooi, gegenereerd.rondes,
                [](const QSet<QString> &) { return QHash<QString, QString>(); },
                [&gegenereerd](const QSet<QString> &namen, const QSet<QString> &nummers) {
                    QBuffer lijst(&gegenereerd.lijst);
                    lijst.open(QIODevice::ReadOnly);
                    return ZoekSpelersInRatinglijst(lijst, namen, nummers);
                });
            QVERIFY2(samengesteld, qPrintable(samengesteld.reden()));
            HULP(GeenFouten(samengesteld->rapport, zaad));

            // FIDE's report of the same tournament, from a generator of its own so
            // that the federation's tournaments stay as they were.
            Generator fide(zaad + Toernooien);
            Rondepartijen rondes = gegenereerd.rondes;
            const TToernooi &t = gegenereerd.toernooi;
            VrijeUitslagen(fide, rondes, t.Rmin, t.Rmax);
            Resultaat<Samenstelling> fiderapport = StelRapportSamen(
                t, rondes, [](const QSet<QString> &) { return QHash<QString, QString>(); },
                [&gegenereerd](const QSet<QString> &namen, const QSet<QString> &nummers) {
                    QBuffer lijst(&gegenereerd.lijst);
                    lijst.open(QIODevice::ReadOnly);
                    return ZoekSpelersInRatinglijst(lijst, namen, nummers);
                },
                Rapportvorm::Fide);
            QVERIFY2(fiderapport, qPrintable(fiderapport.reden()));
            Fidegegevens(fide, fiderapport->rapport.Spelers);
            HULP(GeenFouten(fiderapport->rapport, zaad));
            Dekken(fiderapport->rapport, fidedekking);
        }
        QVERIFY(dekking.langNummer);
        QVERIFY(dekking.kortJaar);
        QVERIFY(dekking.legeFederatie);
        QVERIFY(dekking.vrijeRonde);
        QVERIFY(dekking.langeNaam);
        QVERIFY(fidedekking.vrijeRonde);
        QVERIFY(fidedekking.halvePunt);
        QVERIFY(fidedekking.gedeeldePlaats);
        QVERIFY(fidedekking.titel);
        QVERIFY(fidedekking.eigenFederatie);
    }
};

QTEST_GUILESS_MAIN(TstRapporteigenschappen)
#include "tst_rapporteigenschappen.moc"
