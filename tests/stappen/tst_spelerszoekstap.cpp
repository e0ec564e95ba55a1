// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Spelers zoeken…" without its dialog: the rows it offers, the choices taken
// into the report and remembered, and the texts its rows show.

#include "Hulp.h"
#include "Testbestanden.h"
#include "ratinglist/Koppelingen.h"
#include "stappen/Dubbelnummers.h"
#include "stappen/Spelerszoekstap.h"
#include "state/Programmatoestand.h"
#include "werkmap/Werkmappen.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Lijst = "7012345;De Wit, Jan;;NED;1843;120;1971;M\r\n"
                         "8123456;Bos, Els;;NED;987;14;2009;V\r\n"
                         "8200001;Kok, Ko;;NED;1500;10;1990;M\r\n"
                         "8200002;Kok, Ko;;NED;1600;10;1991;M\r\n";

TSpeler Speler(const QString &naam)
{
    TSpeler speler;
    speler.Naam = naam;
    speler.ID = QString(7, u' ');
    speler.Rating = QString(4, u' ');
    speler.GebJaar = QString(4, u' ');
    return speler;
}

} // namespace

class TstSpelerszoekstap : public QObject
{
    Q_OBJECT

    QTemporaryDir m_map;
    Programmatoestand m_t;
    Plaatsing m_plaatsing;

private Q_SLOTS:
    // A report of three players, looked up as the report step does: one not
    // found by name, one found, one whose name stands on two lines.
    void init()
    {
        QVERIFY(m_map.isValid());
        QDir(m_map.path()).removeRecursively();
        HULP(Maak(m_map.path(), {{u"DATA/"_qs, {}}, {u"LIJSTEN/KLASSIEK.csv"_qs, Lijst}}));
        m_t = {};
        m_t.ProgramDir = m_map.path();
        m_t.Ratingsoort = u'K';
        m_t.Rapport.Toernooi.Rmin = m_t.Rapport.Toernooi.Rmax = 1; // a report is made of one round at least
        m_t.Rapport.Spelers = {Speler(u"Wit, Jan de"_qs), Speler(u"Bos, Els"_qs), Speler(u"Kok, Ko"_qs)};
        const Opzoekvraag vraag = VraagVoor(m_t.Rapport.Spelers, {});
        m_plaatsing = {ZoekBondsnrsEnratings(
                           m_t.Rapport.Spelers,
                           ZoekSpelersInRatinglijst(RatinglijstPad(m_t.ProgramDir, u'K'), vraag.namen, vraag.nummers)),
                       {}};
    }

    void zoekopdracht()
    {
        const Stapuitkomst<Zoekopdracht> opdracht = MaakZoekopdracht(m_t, m_plaatsing);
        QCOMPARE(opdracht.meldingen, Meldingen());
        QVERIFY(opdracht.waarde && opdracht.waarde->lijst);
        const QList<Zoekrij> &rijen = opdracht.waarde->rijen;
        QCOMPARE(rijen.size(), 3);

        QCOMPARE(rijen[0].naam, u"Wit, Jan de"_qs);
        QCOMPARE(rijen[0].reden, Zoekreden::NietGevonden);
        QCOMPARE(rijen[0].nummer, QString());
        QVERIFY(!rijen[0].kandidaten.isEmpty());
        QCOMPARE(rijen[0].kandidaten.front().relatienummer, u"7012345"_qs); // the same words in another order

        QCOMPARE(rijen[1].reden, Zoekreden::Gevonden);
        QCOMPARE(rijen[1].nummer, u"8123456"_qs);
        QVERIFY(rijen[1].gekozen >= 0);
        QCOMPARE(rijen[1].kandidaten[rijen[1].gekozen].relatienummer, u"8123456"_qs);

        QCOMPARE(rijen[2].reden, Zoekreden::Meervoudig);
        QCOMPARE(rijen[2].kandidaten.size(), 2); // its own two lines, in list order
        QCOMPARE(rijen[2].kandidaten[1].relatienummer, u"8200002"_qs);
        QCOMPARE(rijen[2].kandidaten[rijen[2].gekozen].relatienummer, u"8200001"_qs); // the first was taken
    }

    // A name on far more lines than a row offers: the row offers the first of
    // them and counts the rest; the box after the report counts them all.
    void veleRegelsVanEenNaam()
    {
        constexpr qsizetype Regels = 3 * MaxNaamregels;
        QByteArray lijst = Lijst;
        for (qsizetype i = 0; i < Regels; ++i)
            lijst += QByteArray::number(7100000 + i) + ";Bos, Els;;NED;987;14;2009;V\r\n";
        HULP(Maak(m_map.path(), {{u"LIJSTEN/KLASSIEK.csv"_qs, lijst}}));
        const Opzoekvraag vraag = VraagVoor(m_t.Rapport.Spelers, {});
        m_plaatsing = {ZoekBondsnrsEnratings(
                           m_t.Rapport.Spelers,
                           ZoekSpelersInRatinglijst(RatinglijstPad(m_t.ProgramDir, u'K'), vraag.namen, vraag.nummers)),
                       {}};
        QCOMPARE(m_plaatsing.verslag.aantalRegels.value(u"Bos, Els"_qs), Regels + 1);

        const Stapuitkomst<Zoekopdracht> opdracht = MaakZoekopdracht(m_t, m_plaatsing);
        QVERIFY(opdracht.waarde);
        const Zoekrij &bos = opdracht.waarde->rijen[1];
        QCOMPARE(bos.reden, Zoekreden::Meervoudig);
        QCOMPARE(bos.kandidaten.size(), MaxNaamregels);
        QCOMPARE(bos.meer, Regels + 1 - MaxNaamregels);
        QCOMPARE(bos.kandidaten[bos.gekozen].relatienummer, u"8123456"_qs); // the first, which the report took
    }

    // No dialog without a list to search, or without players; the box says why.
    void geenZoekopdracht()
    {
        Programmatoestand zonderSpelers = m_t;
        zonderSpelers.Rapport.Spelers.clear();
        const Stapuitkomst<Zoekopdracht> leeg = MaakZoekopdracht(zonderSpelers, {});
        QVERIFY(!leeg.waarde);
        QCOMPARE(leeg.meldingen, (Meldingen{{u"Alle spelers zijn op hun naam in de ratinglijst gevonden"_qs, {}}}));

        QVERIFY(QFile::remove(RatinglijstPad(m_t.ProgramDir, u'K')));
        const Stapuitkomst<Zoekopdracht> zonderLijst = MaakZoekopdracht(m_t, m_plaatsing);
        QVERIFY(!zonderLijst.waarde);
        QCOMPARE(zonderLijst.meldingen.size(), 1);
        QCOMPARE(zonderLijst.meldingen[0].tekst, u"Zoeken in de ratinglijst mislukt"_qs);
        QVERIFY(zonderLijst.meldingen[0].fout);
        QVERIFY2(zonderLijst.meldingen[0].toelichting.contains(u"KLASSIEK.csv"_qs),
                 qPrintable(zonderLijst.meldingen[0].toelichting));
    }

    // A chosen line fills the player and, with "Onthouden", is remembered; so
    // is no line, which leaves the player without one and not as not found.
    void keuzesOvernemen()
    {
        const Kandidaat wit{u"7012345"_qs, u"De Wit, Jan"_qs, u"1843"_qs, u"1971"_qs};
        const Stapuitkomst<Gemaaktrapport> gekozen =
            NeemSpelerskeuzesOver(m_t, m_plaatsing, {{u"Wit, Jan de"_qs, wit, true}});
        QCOMPARE(gekozen.meldingen, Meldingen());
        QCOMPARE(m_t.Rapport.Spelers[0].ID, u"7012345"_qs);
        // The report box gets the report made anew, with the chosen line.
        QVERIFY(gekozen.waarde);
        QVERIFY2(gekozen.waarde->regels.value(13).contains(u"7012345"_qs), qPrintable(gekozen.waarde->tekst));
        QCOMPARE(gekozen.waarde->tekst, Rapporttekst(gekozen.waarde->regels));
        QCOMPARE(m_t.Rapport.Spelers[0].Rating, u"1843"_qs);
        const QString pad = KoppelingenPad(m_t.ProgramDir, u'K');
        QCOMPARE(LeesKoppelingen(pad)->nummers, (QHash<QString, QString>{{u"Wit, Jan de"_qs, u"7012345"_qs}}));

        // Bos given the same line, not remembered: the box says two players share it.
        const Meldingen dubbel = NeemSpelerskeuzesOver(m_t, m_plaatsing, {{u"Bos, Els"_qs, wit, false}}).meldingen;
        QCOMPARE(dubbel.size(), 1);
        QCOMPARE(dubbel[0].tekst, u"Hetzelfde relatienummer staat bij meer dan één speler"_qs);
        QVERIFY2(dubbel[0].toelichting.startsWith(u"7012345: Wit, Jan de en Bos, Els\n"_qs),
                 qPrintable(dubbel[0].toelichting));
        QCOMPARE(dubbel[0].vervolg, Melding::Vervolg::SpelersZoeken);
        QCOMPARE(LeesKoppelingen(pad)->nummers.size(), 1);

        QCOMPARE(NeemSpelerskeuzesOver(m_t, m_plaatsing,
                                       {{u"Wit, Jan de"_qs, std::nullopt, true}, {u"Bos, Els"_qs, std::nullopt, true}})
                     .meldingen,
                 Meldingen());
        QCOMPARE(m_t.Rapport.Spelers[0].ID, QString(7, u' '));
        QCOMPARE(LeesKoppelingen(pad)->nummers,
                 (QHash<QString, QString>{{u"Wit, Jan de"_qs, QString()}, {u"Bos, Els"_qs, QString()}}));
        QCOMPARE(m_plaatsing.verslag.geenRegel, (QStringList{u"Wit, Jan de"_qs, u"Bos, Els"_qs}));
        QVERIFY(!m_plaatsing.verslag.nietGevonden.contains(u"Wit, Jan de"_qs));
    }

    // "(niet koppelen)" with "Onthouden": no line now, not the other line of
    // the same name, and none in the next report either, until a line is
    // chosen again.
    void nietKoppelenBlijft()
    {
        const QString pad = KoppelingenPad(m_t.ProgramDir, u'K');
        HULP(Maak(m_map.path(), {{u"LIJSTEN/KOPPELINGEN.csv"_qs, "Kok, Ko;8200002\r\n"}}));
        const auto rapport = [this, &pad](Plaatsing &plaatsing) {
            m_t.Rapport.Spelers = {Speler(u"Wit, Jan de"_qs), Speler(u"Bos, Els"_qs), Speler(u"Kok, Ko"_qs)};
            const QHash<QString, QString> koppelingen = LeesKoppelingen(pad)->nummers;
            const Opzoekvraag vraag = VraagVoor(m_t.Rapport.Spelers, koppelingen);
            plaatsing = {ZoekBondsnrsEnratings(
                             m_t.Rapport.Spelers,
                             ZoekSpelersInRatinglijst(RatinglijstPad(m_t.ProgramDir, u'K'), vraag.namen, vraag.nummers),
                             koppelingen),
                         {}};
        };
        Plaatsing plaatsing;
        rapport(plaatsing);
        QCOMPARE(m_t.Rapport.Spelers[2].ID, u"8200002"_qs); // the link's line of the two
        QCOMPARE(m_t.Rapport.Spelers[1].ID, u"8123456"_qs); // found by name

        QCOMPARE(NeemSpelerskeuzesOver(m_t, plaatsing,
                                       {{u"Kok, Ko"_qs, std::nullopt, true}, {u"Bos, Els"_qs, std::nullopt, true}})
                     .meldingen,
                 Meldingen());
        QCOMPARE(m_t.Rapport.Spelers[2].ID, QString(7, u' '));
        QCOMPARE(m_t.Rapport.Spelers[1].ID, QString(7, u' '));

        rapport(plaatsing);
        QCOMPARE(m_t.Rapport.Spelers[2].ID, QString(7, u' '));
        QCOMPARE(m_t.Rapport.Spelers[1].ID, QString(7, u' '));
        QCOMPARE(plaatsing.verslag.geenRegel, (QStringList{u"Bos, Els"_qs, u"Kok, Ko"_qs}));
        QCOMPARE(plaatsing.verslag.nietGevonden, QStringList{u"Wit, Jan de"_qs});
        QVERIFY(plaatsing.verslag.meervoudig.contains(u"Kok, Ko"_qs)); // the dialog still offers his lines
        const Stapuitkomst<Zoekopdracht> opdracht = MaakZoekopdracht(m_t, plaatsing);
        QVERIFY(opdracht.waarde);
        QCOMPARE(opdracht.waarde->rijen[1].reden, Zoekreden::Gekoppeld);
        QCOMPARE(opdracht.waarde->rijen[1].gekozen, -1);

        const Kandidaat bos{u"8123456"_qs, u"Bos, Els"_qs, u"987"_qs, u"2009"_qs};
        QCOMPARE(NeemSpelerskeuzesOver(m_t, plaatsing, {{u"Bos, Els"_qs, bos, true}}).meldingen, Meldingen());
        rapport(plaatsing);
        QCOMPARE(m_t.Rapport.Spelers[1].ID, u"8123456"_qs);
        QCOMPARE(m_t.Rapport.Spelers[2].ID, QString(7, u' '));
    }

    void aantaltekst_data()
    {
        QTest::addColumn<int>("gevonden");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("none") << 0 << u"geen regel gevonden"_qs;
        QTest::newRow("one") << 1 << u"1 regel"_qs;
        QTest::newRow("the most shown") << int(MaxZoekregels) << u"50 regels"_qs;
        QTest::newRow("more") << int(MaxZoekregels) + 1 << u"meer dan 50 regels"_qs;
    }
    void aantaltekst()
    {
        QFETCH(int, gevonden);
        QFETCH(QString, tekst);
        QCOMPARE(Aantaltekst(gevonden), tekst);
    }

    // What a row says: the line offered, the player and why the row is there,
    // and why "Onthouden" is off for a name that would not read back.
    void rijteksten()
    {
        QCOMPARE(Kandidaattekst({u"7012345"_qs, u"De Wit, Jan"_qs, u"1843"_qs, u" 1971 "_qs}),
                 u"7012345  De Wit, Jan  rating 1843  geboren 1971"_qs);
        QCOMPARE(Kandidaattekst({u"8123456"_qs, u"Bos, Els"_qs, u"    "_qs, {}}),
                 u"8123456  Bos, Els  rating -  geboren -"_qs);

        Zoekrij rij{u"Kok, Ko"_qs, Zoekreden::Meervoudig, {}, -1, {}};
        QCOMPARE(ZoekrijtekstVan(rij).speler, u"Kok, Ko\n(meer dan eens in de lijst)"_qs);
        rij.meer = 999950;
        QCOMPARE(ZoekrijtekstVan(rij).speler,
                 u"Kok, Ko\n(meer dan eens in de lijst; nog 999950 regels met deze naam niet aangeboden: zoek ze op "
                 "relatienummer)"_qs);
        rij.meer = 0;
        QCOMPARE(ZoekrijtekstVan(rij).nietOnthouden, QString());
        rij = {u"#Jansen, Jan"_qs, Zoekreden::Gekoppeld, {}, -1, {}};
        const Zoekrijtekst hekje = ZoekrijtekstVan(rij);
        QVERIFY2(hekje.speler.startsWith(u"#Jansen, Jan\n(via een koppeling; niet te onthouden: "_qs),
                 qPrintable(hekje.speler));
        QVERIFY(!hekje.nietOnthouden.isEmpty() && hekje.nietOnthouden.at(0).isUpper());
        QVERIFY2(hekje.nietOnthouden.endsWith(u'.'), qPrintable(hekje.nietOnthouden));
    }

    void dubbelnummerwaarschuwing()
    {
        QCOMPARE(Dubbelnummerwaarschuwing({}), QString());
        const QList<Dubbelnummer> dubbel = DubbeleNummers(
            {{u"2"_qs, {u"A"_qs, u"B"_qs, u"C"_qs}}, {u"1"_qs, {u"D"_qs, u"E"_qs}}, {u"3"_qs, {u"F"_qs}}});
        QCOMPARE(Dubbelnummerwaarschuwing(dubbel),
                 u"Hetzelfde relatienummer bij meer dan één speler:\n1: D en E\n2: A, B en C"_qs);
    }
};

QTEST_GUILESS_MAIN(TstSpelerszoekstap)
#include "tst_spelerszoekstap.moc"
