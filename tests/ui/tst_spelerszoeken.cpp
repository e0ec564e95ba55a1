// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Players not found: the search dialog from the not-found box, remembered
// links at the next report, and the column check before saving.

#include "Hulp.h"
#include "Testbestanden.h"
#include "Venstertest.h"
#include "ui/Spelerszoeker.h"
#include "werkmap/Mapgeheugen.h"
#include "werkmap/Werkmappen.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

QString RegelVanSpeler(Venstertest &v, int nr)
{
    return v.control<QPlainTextEdit>("mRapportage")->toPlainText().split(u'\n').value(12 + nr);
}

// The number of the dialog's row for the player naam, as in "cbKandidaat3"; empty when it has none.
QString Rij(const QDialog &dialoog, const QString &naam)
{
    for (int nr = 1; auto *label = dialoog.findChild<QLabel *>(u"lSpeler%1"_qs.arg(nr)); ++nr) {
        if (label->text().section(u'\n', 0, 0) == naam)
            return QString::number(nr);
    }
    return {};
}

template<typename T> T *InRij(const QDialog &dialoog, const char *soort, const QString &naam)
{
    return dialoog.findChild<T *>(QLatin1StringView(soort) + Rij(dialoog, naam));
}

// Picks in naam's row the line that starts with relatienummer ("(niet" for
// none) and presses OK.
int KiesKandidaat(QDialog &dialoog, const QString &naam, const QString &relatienummer, bool onthouden)
{
    auto *keuze = InRij<QComboBox>(dialoog, "cbKandidaat", naam);
    if (!keuze)
        return QDialog::Rejected;
    for (int i = 0; i < keuze->count(); ++i)
        if (keuze->itemText(i).startsWith(relatienummer))
            keuze->setCurrentIndex(i);
    InRij<QCheckBox>(dialoog, "chkOnthouden", naam)->setChecked(onthouden);
    QTest::mouseClick(dialoog.findChild<QPushButton *>(u"bSpelerszoekenOK"_qs), Qt::LeftButton);
    return dialoog.result();
}

// The sample's list with the lines extra after it, for the search fields. A failure is the test's (see HULP).
std::shared_ptr<const Lijstzoeker> Voorbeeldlijst(const QByteArray &extra = {})
{
    QByteArray bytes = InhoudVanBestand(QStringLiteral(RR_VOORBEELD "/LIJSTEN/KLASSIEK.csv")) + extra;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Resultaat<Lijstzoeker> lijst = Lijstzoeker::Lees(buffer);
    if (!lijst) {
        Faal(u"the sample list cannot be read: "_qs + lijst.reden());
        return nullptr;
    }
    return std::make_shared<const Lijstzoeker>(std::move(*lijst));
}

const QString Anna = u"Maria Smit, Anna"_qs;
const QString Jan = u"De Wit, Jan"_qs;
const QString Els = u"Bos, Els"_qs;
const QString Meervoudig = u"1 speler komt meer dan eens voor in de ratinglijst; de eerste regel is genomen:"_qs;

} // namespace

class TstSpelerszoeken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialoogVanuitNietGevonden()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        QString titel, rij, eerste;
        QStringList kandidaten;
        bool onthoudenAan = false;
        v.dialogen().vraagantwoorden = {1};
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            titel = dialoog.windowTitle();
            rij = InRij<QLabel>(dialoog, "lSpeler", Anna)->text();
            auto *keuze = InRij<QComboBox>(dialoog, "cbKandidaat", Anna);
            for (int i = 0; i < keuze->count(); ++i)
                kandidaten.append(keuze->itemText(i));
            eerste = keuze->currentText();
            onthoudenAan = InRij<QCheckBox>(dialoog, "chkOnthouden", Anna)->isChecked();
            return KiesKandidaat(dialoog, Anna, u"8789012"_qs, true);
        }};
        v.klik("bRapportage");

        // The dialog from the first box covers the second box's player too.
        QCOMPARE(v.dialogen().meldingen, QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs});
        QCOMPARE(v.dialogen().knoppen, (QList<QStringList>{{u"OK"_qs, u"Spelers zoeken\u2026"_qs}}));
        QCOMPARE(titel, u"Spelers zoeken in de ratinglijst"_qs);
        QCOMPARE(rij, u"Maria Smit, Anna\n(niet gevonden)"_qs);
        QCOMPARE(eerste, u"(niet koppelen)"_qs);
        QCOMPARE(kandidaten.value(1), u"8789012  Smit, Anna Maria  rating 1555  geboren 1990"_qs);
        QVERIFY(onthoudenAan);

        // Filled as a found player: rating in 49-52, number in 58-64, year in 70-73.
        const QString regel = RegelVanSpeler(v, 4);
        QCOMPARE(regel.left(48), u"001    4      Maria Smit, Anna"_qs.leftJustified(48, u' '));
        QCOMPARE(regel.mid(48, 4), u"1555"_qs);
        QCOMPARE(regel.mid(57, 7), u"8789012"_qs);
        QCOMPARE(regel.mid(69, 4), u"1990"_qs);
        QCOMPARE(regel.size(), 121);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs),
                 QByteArray("Maria Smit, Anna;8789012\r\n"));

        // The next report finds her through the link, without the not-found box.
        v.dialogen().meldingen.clear();
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, QStringList{Meervoudig});
        QCOMPARE(RegelVanSpeler(v, 4), regel);
    }

    void annuleren()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.dialogen().vraagantwoorden = {1};
        v.dialogen().dialoogantwoorden = {[](QDialog &dialoog) {
            InRij<QComboBox>(dialoog, "cbKandidaat", Anna)->setCurrentIndex(1);
            QTest::mouseClick(dialoog.findChild<QPushButton *>(u"bSpelerszoekenAnnuleren"_qs), Qt::LeftButton);
            return dialoog.result();
        }};
        v.klik("bRapportage");
        QCOMPARE(RegelVanSpeler(v, 4).mid(48, 4), QString(4, u' '));
        QCOMPARE(RegelVanSpeler(v, 4).mid(57, 7), QString(7, u' '));
        QVERIFY(!QFile::exists(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs));
    }

    // A choice without "Onthouden" fills this report only.
    void nietOnthouden()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.dialogen().vraagantwoorden = {1};
        v.dialogen().dialoogantwoorden = {[](QDialog &d) { return KiesKandidaat(d, Anna, u"8789012"_qs, false); }};
        v.klik("bRapportage");
        QCOMPARE(RegelVanSpeler(v, 4).mid(57, 7), u"8789012"_qs);
        QVERIFY(!QFile::exists(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs));
        v.dialogen().meldingen.clear();
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, (QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs, Meervoudig}));
    }

    // A name on two lines of the list: the box says the first was taken, and
    // its row offers each line; a line chosen and remembered decides from then on.
    void gedeeldeNaam()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        QStringList regels;
        QString gekozen;
        v.dialogen().vraagantwoorden = {0, 1}; // not found: OK; shared name: "Spelers zoeken…"
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            auto *keuze = InRij<QComboBox>(dialoog, "cbKandidaat", Jan);
            for (int i = 0; i < keuze->count(); ++i)
                regels.append(keuze->itemText(i));
            gekozen = keuze->currentText();
            return KiesKandidaat(dialoog, Jan, u"7012346"_qs, true);
        }};
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, (QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs, Meervoudig}));
        QCOMPARE(v.dialogen().toelichtingen[1], u"De Wit, Jan (2 regels)"_qs);
        QCOMPARE(v.dialogen().knoppen[1], (QStringList{u"OK"_qs, u"Spelers zoeken\u2026"_qs}));
        QCOMPARE(regels,
                 (QStringList{u"(niet koppelen)"_qs, u"7012345  De Wit, Jan  rating 1843  geboren 1971"_qs,
                              u"7012346  De Wit, Jan  rating 1200  geboren 2001"_qs}));
        QCOMPARE(gekozen, regels[1]); // the line the report took
        QCOMPARE(RegelVanSpeler(v, 1).mid(48, 25), u"1200 NED 7012346     2001"_qs);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs),
                 QByteArray("De Wit, Jan;7012346\r\n"));

        // The link beats the first-line rule: no box about the shared name any more.
        v.dialogen().meldingen.clear();
        v.dialogen().vraagantwoorden.clear();
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen, QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs});
        QCOMPARE(RegelVanSpeler(v, 1).mid(57, 7), u"7012346"_qs);
    }

    // The report panel opens the dialog at any time, with every player who is
    // not found, shares a name or was placed through a link, each at the line
    // the report now has; a row's search field searches the whole list.
    void zoekenVanafRapport()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");
        QCOMPARE(v.control<QWidget>("bSpelerszoeken")->geometry(), QRect(530, 9, 110, 25));
        QCOMPARE(v.control<QPushButton>("bSpelerszoeken")->text(), u"Spelers zoeken\u2026"_qs);

        QStringList namen, gevonden;
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            for (int nr = 1; auto *label = dialoog.findChild<QLabel *>(u"lSpeler%1"_qs.arg(nr)); ++nr) {
                if (!label->isHidden())
                    namen.append(label->text());
            }
            auto *zoek = InRij<QLineEdit>(dialoog, "zoek", Anna);
            QTest::keyClicks(zoek, u"smit ann"_qs);
            auto *keuze = InRij<QComboBox>(dialoog, "cbKandidaat", Anna);
            for (int i = 0; i < keuze->count(); ++i)
                gevonden.append(keuze->itemText(i));
            keuze->setCurrentIndex(1);
            QTest::keyClicks(zoek, u"x"_qs); // nothing is found, the line chosen stays
            return KiesKandidaat(dialoog, Anna, u"8789012"_qs, false);
        }};
        v.klik("bSpelerszoeken");
        QCOMPARE(
            namen,
            (QStringList{u"De Wit, Jan\n(meer dan eens in de lijst)"_qs, u"Maria Smit, Anna\n(niet gevonden)"_qs}));
        QCOMPARE(gevonden,
                 (QStringList{u"(niet koppelen)"_qs, u"8789012  Smit, Anna Maria  rating 1555  geboren 1990"_qs}));
        QCOMPARE(RegelVanSpeler(v, 4).mid(57, 7), u"8789012"_qs);

        // Next time her row shows the line she now has.
        QString nu;
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            nu = InRij<QComboBox>(dialoog, "cbKandidaat", Anna)->currentText();
            return int(QDialog::Rejected);
        }};
        v.klik("bSpelerszoeken");
        QVERIFY2(nu.startsWith(u"8789012"_qs), qPrintable(nu));
    }

    // "(niet koppelen)" with "Onthouden" on: no line, remembered in place of
    // the link, in the next report too; other links stay.
    void nietKoppelenOnthouden()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        HULP(Maak(v.programDir(),
                  {{u"LIJSTEN/KOPPELINGEN.csv"_qs,
                    "# mijn koppelingen\r\nMaria Smit, Anna;8789012\r\nBos, Els;8123456\r\n"}}));
        v.klik("bRapportage");
        QCOMPARE(RegelVanSpeler(v, 4).mid(57, 7), u"8789012"_qs);
        QString reden;
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            reden = InRij<QLabel>(dialoog, "lSpeler", Anna)->text();
            return KiesKandidaat(dialoog, Anna, u"(niet"_qs, true);
        }};
        v.klik("bSpelerszoeken");
        QCOMPARE(reden, u"Maria Smit, Anna\n(via een koppeling)"_qs);
        const QString leeg = QString(25, u' ').replace(5, 3, u"NED"_qs);
        QCOMPARE(RegelVanSpeler(v, 4).mid(48, 25), leeg);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs),
                 QByteArray("# mijn koppelingen\r\nMaria Smit, Anna;\r\nBos, Els;8123456\r\n"));
        v.dialogen().meldingen.clear();
        v.klik("bRapportage");
        QCOMPARE(RegelVanSpeler(v, 4).mid(48, 25), leeg);
        QVERIFY(!v.dialogen().meldingen.contains(u"1 spelers NIET gevonden in Ratingslijst"_qs));
    }

    // "Alle spelers tonen" shows the players found by name too, each at the line
    // the lookup took; moving one with "Onthouden" makes a link the next report
    // uses. The box starts off and the settings file remembers it.
    void alleSpelersTonen()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");
        bool eerstAan = true, eerstVerborgen = false, zichtbaar = false, nogAan = false;
        QString eerst, reden;
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            auto *alle = dialoog.findChild<QCheckBox *>(u"chkAlleSpelers"_qs);
            eerstAan = alle->isChecked();
            eerstVerborgen = InRij<QLabel>(dialoog, "lSpeler", Els)->isHidden();
            alle->click();
            zichtbaar = !InRij<QLabel>(dialoog, "lSpeler", Els)->isHidden();
            reden = InRij<QLabel>(dialoog, "lSpeler", Els)->text();
            eerst = InRij<QComboBox>(dialoog, "cbKandidaat", Els)->currentText();
            QTest::keyClicks(InRij<QLineEdit>(dialoog, "zoek", Els), u"appel"_qs);
            return KiesKandidaat(dialoog, Els, u"8000001"_qs, true);
        }};
        v.klik("bSpelerszoeken");
        QVERIFY(!eerstAan);
        QVERIFY(eerstVerborgen);
        QVERIFY(zichtbaar);
        QCOMPARE(reden, u"Bos, Els\n(gevonden)"_qs);
        QCOMPARE(eerst, u"8123456  Bos, Els  rating 987  geboren 2009"_qs);
        const QString regel = RegelVanSpeler(v, 2);
        QVERIFY2(regel.startsWith(u"001    2      Bos, Els"_qs), qPrintable(regel));
        QCOMPARE(regel.mid(57, 7), u"8000001"_qs);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs),
                 QByteArray("Bos, Els;8000001\r\n"));
        QVERIFY(InhoudVanBestand(Geheugenbestand(v.instellingenbestand())).contains("AlleSpelers=true"));

        v.klik("bRapportage");
        QCOMPARE(RegelVanSpeler(v, 2), regel);
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            nogAan = dialoog.findChild<QCheckBox *>(u"chkAlleSpelers"_qs)->isChecked();
            return int(QDialog::Rejected);
        }};
        v.klik("bSpelerszoeken");
        QVERIFY(nogAan);
    }

    // Each search field says beside it what it found, and its hint shows whole.
    void aantalGevonden_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("aantal");
        QTest::addColumn<bool>("gekozen"); // the one line found is chosen
        QTest::newRow("nothing typed: the candidates, no count") << QString() << QString() << false;
        QTest::newRow("one line") << u"appel"_qs << u"1 regel"_qs << true;
        QTest::newRow("two lines") << u"de wit"_qs << u"2 regels"_qs << false;
        QTest::newRow("a number's start") << u"70123"_qs << u"2 regels"_qs << false;
        QTest::newRow("none") << u"zzyzx"_qs << u"geen regel gevonden"_qs << false;
        QTest::newRow("more than shown") << u"a"_qs << u"meer dan 50 regels"_qs << false;
    }
    void aantalGevonden()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, aantal);
        QFETCH(bool, gekozen);
        QByteArray extra;
        for (int i = 0; i < 60; ++i)
            extra += QByteArray::number(9000000 + i) + ";Aap, Anna;;NED;1500;1;1990;V\r\n";
        Zoekopdracht opdracht;
        HULP(opdracht.lijst = Voorbeeldlijst(extra));
        opdracht.rijen.append({Anna, Zoekreden::NietGevonden, {}, -1, {}});
        Spelerszoeker zoeker(opdracht, nullptr);
        zoeker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zoeker));
        auto *zoek = zoeker.findChild<QLineEdit *>(u"zoek1"_qs);
        QTest::keyClicks(zoek, u"x"_qs);
        zoek->selectAll();
        QTest::keyClicks(zoek, tekst.isEmpty() ? u" "_qs : tekst);
        if (tekst.isEmpty())
            QTest::keyClick(zoek, Qt::Key_Backspace);
        auto *gevonden = zoeker.findChild<QLabel *>(u"lGevonden1"_qs);
        QCOMPARE(gevonden->text(), aantal);
        QCOMPARE(zoeker.keuzes().size(), gekozen ? 1 : 0);
        if (gekozen)
            QVERIFY(zoeker.findChild<QComboBox *>(u"cbKandidaat1"_qs)->currentText().contains(u"Appel"_qs));
        QVERIFY(gevonden->isVisible());
        QCOMPARE(gevonden->geometry().top() < zoek->geometry().bottom(), true); // beside, not below
        QVERIFY(gevonden->geometry().left() >= zoek->geometry().right());

        // The hint's room: the field's text area, as QLineEdit lays its text out.
        QStyleOptionFrame optie;
        optie.initFrom(zoek);
        optie.lineWidth = zoek->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, zoek);
        const QRect inhoud = zoek->style()->subElementRect(QStyle::SE_LineEditContents, &optie, zoek);
        QVERIFY2(zoek->fontMetrics().horizontalAdvance(zoek->placeholderText()) <= inhoud.width() - 2 * 2,
                 qPrintable(u"%1 in %2"_qs.arg(zoek->fontMetrics().horizontalAdvance(zoek->placeholderText()))
                                .arg(inhoud.width())));
    }

    // Enter in a search field searches and goes on to the next row's field; it never closes the dialog.
    void enterInEenZoekveld()
    {
        Zoekopdracht opdracht;
        HULP(opdracht.lijst = Voorbeeldlijst());
        opdracht.rijen.append({Anna, Zoekreden::NietGevonden, {}, -1, {}});
        opdracht.rijen.append({Jan, Zoekreden::NietGevonden, {}, -1, {}});
        Spelerszoeker zoeker(opdracht, nullptr);
        zoeker.show();
        QVERIFY(QTest::qWaitForWindowActive(&zoeker));
        auto *zoek = zoeker.findChild<QLineEdit *>(u"zoek1"_qs);
        zoek->setFocus();
        QTest::keyClicks(zoek, u"appel"_qs);
        QTest::keyClick(zoek, Qt::Key_Return);
        QVERIFY(zoeker.isVisible());
        QCOMPARE(zoeker.result(), int(QDialog::Rejected));
        QCOMPARE(QApplication::focusWidget(), zoeker.findChild<QWidget *>(u"zoek2"_qs));
        QCOMPARE(zoeker.keuzes().size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); // the last row: the focus stays
        QVERIFY(zoeker.isVisible());
    }

    // "(niet koppelen)" on a player a link placed on the second line of his
    // name gives him no line: not the first line of the name, which is another
    // person; and a new report keeps him so.
    void nietKoppelenGeenAndereRegel()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        HULP(Maak(v.programDir(), {{u"LIJSTEN/KOPPELINGEN.csv"_qs, "De Wit, Jan;7012346\r\n"}}));
        v.klik("bRapportage");
        QCOMPARE(RegelVanSpeler(v, 1).mid(57, 7), u"7012346"_qs);
        v.dialogen().dialoogantwoorden = {[&](QDialog &d) { return KiesKandidaat(d, Jan, u"(niet"_qs, true); }};
        v.klik("bSpelerszoeken");
        const QString naKeuze = v.control<QPlainTextEdit>("mRapportage")->toPlainText();
        QCOMPARE(RegelVanSpeler(v, 1).mid(57, 7), QString(7, u' '));
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs), QByteArray("De Wit, Jan;\r\n"));

        // The dialog shows him on no line, as the link has it.
        QString reden, gekozen;
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            reden = InRij<QLabel>(dialoog, "lSpeler", Jan)->text();
            gekozen = InRij<QComboBox>(dialoog, "cbKandidaat", Jan)->currentText();
            return int(QDialog::Rejected);
        }};
        v.klik("bSpelerszoeken");
        QCOMPARE(reden, u"De Wit, Jan\n(via een koppeling)"_qs);
        QVERIFY2(gekozen.startsWith(u"(niet koppelen)"_qs), qPrintable(gekozen));

        v.klik("bRapportage");
        QCOMPARE(v.control<QPlainTextEdit>("mRapportage")->toPlainText(), naKeuze);
    }

    // A list that cannot be read to its end: the dialog does not open on half
    // of it, and the box says why.
    void lijstNietTeLezen()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");
        const QString lijst = LijstenMap(v.programDir()) + u"/KLASSIEK.csv"_qs;
        HULP(Maak(v.programDir(), {{u"LIJSTEN/KLASSIEK.csv"_qs, InhoudVanBestand(lijst) + QByteArray(1 << 20, 'x')}}));
        v.dialogen().meldingen.clear();
        v.dialogen().toelichtingen.clear();
        bool geopend = false;
        v.dialogen().dialoogantwoorden = {[&](QDialog &) {
            geopend = true;
            return int(QDialog::Rejected);
        }};
        v.klik("bSpelerszoeken");
        QVERIFY(!geopend);
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Zoeken in de ratinglijst mislukt"_qs});
        QCOMPARE(v.dialogen().toelichtingen, QStringList{u"KLASSIEK.csv: een regel is langer dan 65536 tekens."_qs});
    }

    // A name that starts with "#" would read back as a comment: not offered for remembering, and told why.
    void naamMetHekje()
    {
        Zoekopdracht opdracht;
        Zoekrij rij;
        rij.naam = u"#Jansen, Jan"_qs;
        opdracht.rijen.append(rij);
        Spelerszoeker zoeker(opdracht, nullptr);
        auto *onthouden = zoeker.findChild<QCheckBox *>(u"chkOnthouden1"_qs);
        QVERIFY(!onthouden->isEnabled());
        QVERIFY(!onthouden->isChecked());
        QVERIFY(zoeker.findChild<QLabel *>(u"lSpeler1"_qs)->text().contains(u"niet te onthouden: "_qs));
    }

    // Two players given one number: named in the dialog before OK, and in a box after.
    void hetzelfdeNummer()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");
        v.dialogen().meldingen.clear();
        v.dialogen().toelichtingen.clear();
        QString inDialoog;
        bool eerstVerborgen = false;
        bool naZoekenGetoond = false;
        v.dialogen().dialoogantwoorden = {[&](QDialog &dialoog) {
            auto *dubbel = dialoog.findChild<QLabel *>(u"lDubbeleNummers"_qs);
            eerstVerborgen = dubbel->isHidden();
            // The search finds one line, which is chosen at once: the warning shows.
            QTest::keyClicks(InRij<QLineEdit>(dialoog, "zoek", Anna), u"7012345"_qs);
            naZoekenGetoond = !dubbel->isHidden();
            inDialoog = dubbel->text();
            return KiesKandidaat(dialoog, Anna, u"7012345"_qs, false);
        }};
        v.klik("bSpelerszoeken");
        QVERIFY(eerstVerborgen);
        QVERIFY(naZoekenGetoond);
        QCOMPARE(inDialoog,
                 u"Hetzelfde relatienummer bij meer dan één speler:\n7012345: De Wit, Jan en Maria Smit, Anna"_qs);
        QCOMPARE(v.dialogen().meldingen, QStringList{u"Hetzelfde relatienummer staat bij meer dan één speler"_qs});
        QVERIFY(v.dialogen().toelichtingen[0].startsWith(u"7012345: De Wit, Jan en Maria Smit, Anna\n"_qs));
    }

    // An edit that moves a player line's fields asks before saving; "Terug" is the default.
    void kolomcontroleBijOpslaan_data()
    {
        QTest::addColumn<bool>("verschuiven");
        QTest::addColumn<QList<int>>("antwoorden");
        QTest::addColumn<bool>("opgeslagen");
        QTest::newRow("unedited: no question") << false << QList<int>() << true;
        QTest::newRow("shifted, back") << true << QList<int>() << false;
        QTest::newRow("shifted, saved all the same") << true << QList<int>{0} << true;
    }
    void kolomcontroleBijOpslaan()
    {
        QFETCH(bool, verschuiven);
        QFETCH(QList<int>, antwoorden);
        QFETCH(bool, opgeslagen);
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.klik("bRapportage");
        auto *rapport = v.control<QPlainTextEdit>("mRapportage");
        if (verschuiven) {
            QString tekst = rapport->toPlainText();
            tekst.insert(tekst.indexOf(u"Bos, Els"), u' ');
            rapport->setPlainText(tekst);
        }
        v.dialogen().meldingen.clear();
        v.dialogen().toelichtingen.clear();
        v.dialogen().knoppen.clear();
        v.dialogen().vraagantwoorden = antwoorden;
        v.klik("bRapportageOpslaan");
        QCOMPARE(QFile::exists(RapportPad(v.programDir())), opgeslagen);
        if (verschuiven) {
            QCOMPARE(v.dialogen().meldingen.first(), u"Het rapport bevat 1 fout"_qs);
            QCOMPARE(v.dialogen().toelichtingen.first(), u"Regel 15: de naam begint niet in kolom 15."_qs);
            QCOMPARE(v.dialogen().knoppen, (QList<QStringList>{{u"Toch opslaan"_qs, u"Terug"_qs}}));
        } else {
            QVERIFY(v.dialogen().knoppen.isEmpty());
        }
    }
};

QTEST_MAIN(TstSpelerszoeken)
#include "tst_spelerszoeken.moc"
