// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Step 8: the details are free text and taken over as typed, but a date the
// save will refuse is named at once, a date far from the rounds is asked
// about first, and a report on show made from other details says so.

#include "Hulp.h"
#include "Paginabouwer.h"
#include "Testbestanden.h"
#include "stappen/Toernooidatastap.h"
#include "state/Programmatoestand.h"
#include "webpages/Uitslagenlezer.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows 1..9 of the grid with these dates, every other row filled.
QStringList Waarden(const QString &begin, const QString &eind)
{
    // Waarden gives the rows by index from 0, so row 3 of the grid, Plaats, is waarden[2], and the
    // two dates are waarden[4] and waarden[5]. Tests that clear or replace a field count on this
    // order.
    return {u"1"_qs, u"Open"_qs, u"Utrecht"_qs, u"NED"_qs, begin, eind, u"Zwitsers"_qs, u"P. Scheids"_qs, u"90 min"_qs};
}

// The closing sentence of every explanation in datumvorm. It comes once, after one line for each
// date that is wrong, and those lines end in a newline themselves.
const QString Nagetypt = u"De gegevens zijn overgenomen zoals getypt, maar het rapport kan pas worden opgeslagen "
                         "als de datums als JJJJ/MM/DD staan."_qs;

} // namespace

// Each test starts from a fresh Programmatoestand, so nothing typed or read in one row can decide
// the outcome of the next.
class TstToernooidatastap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void datumvorm_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("eind");
        QTest::addColumn<QString>("toelichting"); // empty: no box
        // The spaces behind the end date are deliberate: they bring no box, and datumvorm checks
        // that they are still there in Einddatum afterwards.
        QTest::newRow("as the report wants them") << u"2026/12/14"_qs << u"2026/12/21  "_qs << QString();
        QTest::newRow("day-month-year") << u"14-12-2026"_qs << u"2026/12/21"_qs
                                        << u"De begindatum \"14-12-2026\": typ 2026/12/14.\n"_qs + Nagetypt;
        // Both dates are named in one message, the begin date first, and a separator other than
        // the slash still gives a usable suggestion: 21.12.2026 becomes 2026/12/21.
        QTest::newRow("both, one with dots")
            << u"14-12-2026"_qs << u"21.12.2026"_qs
            << u"De begindatum \"14-12-2026\": typ 2026/12/14.\nDe einddatum \"21.12.2026\": typ 2026/12/21.\n"_qs
                + Nagetypt;
        // Text that cannot be read as a date gets no "typ ..." suggestion, only an example of the
        // right form.
        QTest::newRow("no date at all") << u"2026/12/14"_qs << u"volgende week"_qs
                                        << u"De einddatum \"volgende week\" is geen datum als 2024/03/12.\n"_qs
                + Nagetypt;
        // The form alone is not enough: this has the right number of digits and slashes, but
        // February has no 30th, so it is treated like text that is no date.
        QTest::newRow("a day that does not exist")
            << u"2026/02/30"_qs << u"2026/12/21"_qs
            << u"De begindatum \"2026/02/30\" is geen datum als 2024/03/12.\n"_qs + Nagetypt;
    }
    void datumvorm()
    {
        QFETCH(QString, begin);
        QFETCH(QString, eind);
        QFETCH(QString, toelichting);
        Programmatoestand t;
        const Meldingen meldingen = NeemToernooidataOver(t, Waarden(begin, eind));
        QVERIFY(t.VoorbereidingenOK); // confirmed as typed all the same
        QCOMPARE(t.Toernooi.Begindatum, begin);
        QCOMPARE(t.Toernooi.Einddatum, eind);
        // The expected message leaves out the third value, which geweigerdZonderDatums gives as
        // true: a date in another form is a remark, not a refusal.
        if (toelichting.isEmpty())
            QCOMPARE(meldingen, Meldingen());
        else
            QCOMPARE(meldingen,
                     (Meldingen{{u"Een datum staat niet als JJJJ/MM/DD (zoals 2024/03/12)"_qs, toelichting}}));
    }

    // A refused row still stops the step without a word about dates.
    void geweigerdZonderDatums()
    {
        Programmatoestand t;
        // Both dates are wrong here on purpose. If the step looked at them before refusing the
        // empty Plaats, a second message would turn up in the comparison below.
        QStringList waarden = Waarden(u"14-12-2026"_qs, u"x"_qs);
        waarden[2].clear(); // Plaats
        QCOMPARE(NeemToernooidataOver(t, waarden),
                 (Meldingen{{u"Het veld \"Plaats+\" is niet ingevuld"_qs, {}, true}}));
        QVERIFY(!t.VoorbereidingenOK);
    }

    // The rounds last read were played on 24/03/12 to 24/03/26.
    void verVanDeRonden_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("eind");
        QTest::addColumn<QString>("vraag"); // empty: none
        QTest::newRow("within the rounds") << u"2024/03/12"_qs << u"2024/03/26"_qs << QString();
        // The limit itself still passes on both sides: 2023/03/12 is exactly one year before the
        // first round and 2025/03/26 exactly one year after the last.
        QTest::newRow("a year off at most") << u"2023/03/12"_qs << u"2025/03/26"_qs << QString();
        QTest::newRow("a typo in the year")
            << u"2042/03/12"_qs << u"2024/03/26"_qs
            << u"De begindatum 2042/03/12 ligt meer dan een jaar van de ronden (2024/03/12 tot en met 2024/03/26)."_qs;
        QTest::newRow("an end long before")
            << u"2024/03/12"_qs << u"2020/03/26"_qs
            << u"De einddatum 2020/03/26 ligt meer dan een jaar van de ronden (2024/03/12 tot en met 2024/03/26)."_qs;
        // The year is far off, but the text is not in the report's form, so no question is asked
        // here; NeemToernooidataOver is what names such a date.
        QTest::newRow("no date, no question") << u"12-03-2042"_qs << u"2024/03/26"_qs << QString();
    }
    void verVanDeRonden()
    {
        QFETCH(QString, begin);
        QFETCH(QString, eind);
        QFETCH(QString, vraag);
        Programmatoestand t;
        // The line code takes 3 characters and the spaces 87, so the first date starts at column
        // 91 and the next ones at 101 and 111. The years have two digits here and four in the
        // question.
        t.Rapport.Regel132 = u"132"_qs + QString(87, u' ') + u"24/03/12  24/03/19  24/03/26"_qs;
        const Meldingen vragen = Toernooidatavraag(t, Waarden(begin, eind));
        if (vraag.isEmpty()) {
            QCOMPARE(vragen, Meldingen());
            return;
        }
        // The buttons make this a question instead of a plain message. Their order is part of the
        // comparison.
        Melding verwacht{u"Klopt deze datum?"_qs, vraag};
        verwacht.knoppen = QStringList{u"Toch overnemen"_qs, u"Annuleren"_qs};
        QCOMPARE(vragen, Meldingen{verwacht});
    }

    // Before any report the dates come from the chosen rounds' pages.
    void datumsVanDePaginas()
    {
        QTemporaryDir paginas;
        // Two pages of tournament 2, for rounds 1 and 2. Their dates are written day-month-year
        // without leading zeros, while the question has to show them as 2025/01/05 and 2025/01/12.
        HULP(Maak(
            paginas.path(),
            {{Uitslagenbestandsnaam(u'2', 1), Pagina::Uitslagen(Pagina::Spelregel("A B", "C D", "1-0"), "5-1-2025")},
             {Uitslagenbestandsnaam(u'2', 2),
              Pagina::Uitslagen(Pagina::Spelregel("A B", "C D", "1-0"), "12-1-2025")}}));
        Programmatoestand t;
        t.Paginamap = paginas.path();
        // Toernooinr is the place in Toernooienlijst, not the tournament's own number: entry 1 has
        // Nr '2', and that character is the one in the page names.
        t.Toernooinr = 1;
        t.Toernooienlijst[1].Nr = u'2';
        t.Toernooi.Rmin = 1;
        t.Toernooi.Rmax = 2;
        QCOMPARE(Toernooidatavraag(t, Waarden(u"2025/01/05"_qs, u"2025/01/12"_qs)), Meldingen());
        const Meldingen vraag = Toernooidatavraag(t, Waarden(u"2052/01/05"_qs, u"2025/01/12"_qs));
        QCOMPARE(vraag.size(), 1);
        QCOMPARE(vraag[0].toelichting,
                 u"De begindatum 2052/01/05 ligt meer dan een jaar van de ronden (2025/01/05 "
                 "tot en met 2025/01/12)."_qs);
    }

    // Without a round line in the report or a chosen tournament there is nothing to measure
    // against, so even dates 43 years apart bring no question.
    void geenRondenGelezen()
    {
        Programmatoestand t;
        QCOMPARE(Toernooidatavraag(t, Waarden(u"1999/01/01"_qs, u"2042/01/01"_qs)), Meldingen());
    }

    // With the report on show: other details than it was made from say it must be made again.
    void rapportOpnieuw_data()
    {
        QTest::addColumn<bool>("getoond");
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<bool>("melding");
        QTest::newRow("shown, same details") << true << u"Utrecht"_qs << false;
        QTest::newRow("shown, another place") << true << u"Zeist"_qs << true;
        // The report's details differ here as well, but with nothing on show the user has no
        // outdated report in front of him, so nothing is said.
        QTest::newRow("not shown, another place") << false << u"Zeist"_qs << false;
    }
    void rapportOpnieuw()
    {
        QFETCH(bool, getoond);
        QFETCH(QString, plaats);
        QFETCH(bool, melding);
        Programmatoestand t;
        QVERIFY(NeemToernooidataOver(t, Waarden(u"2024/03/12"_qs, u"2024/03/26"_qs)).isEmpty());
        // This copy stands for making the report: from here on the report holds the details just
        // confirmed, and the second call is compared with them.
        t.Rapport.Toernooi = t.Toernooi;
        QStringList waarden = Waarden(u"2024/03/12"_qs, u"2024/03/26"_qs);
        waarden[2] = plaats;
        const Meldingen meldingen = NeemToernooidataOver(t, waarden, getoond);
        QVERIFY(t.VoorbereidingenOK);
        QCOMPARE(t.Toernooi.Plaats, plaats);
        if (!melding) {
            QCOMPARE(meldingen, Meldingen());
            return;
        }
        QCOMPARE(meldingen,
                 (Meldingen{{u"Het getoonde rapport heeft nog de vorige toernooigegevens"_qs,
                             u"De nieuwe gegevens komen in het rapport als u het opnieuw maakt met stap 9, "
                             "\"Maak Ratingrapportage\"."_qs}}));
    }
};

// The guiless main starts no window system, so these tests also run on a machine without a
// display.
QTEST_GUILESS_MAIN(TstToernooidatastap)
#include "tst_toernooidatastap.moc"
