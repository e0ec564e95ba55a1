// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Players not found: the search dialog from the not-found box, remembered
// links at the next report, and the column check before saving.

#include "Hulp.h"
#include "Testbestanden.h"
#include "Venstertest.h"
#include "ui/stappen/Werkmappen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString Spelerregel(Venstertest &v, int nr)
{
    return v.control<QPlainTextEdit>("mRapportage")->toPlainText().split(u'\n').value(12 + nr);
}

// Picks in the dialog's first row the candidate that starts with relatienummer.
int KiesKandidaat(QDialog &dialoog, const QString &relatienummer, bool onthouden)
{
    auto *keuze = dialoog.findChild<QComboBox *>(u"cbKandidaat1"_qs);
    if (!keuze)
        return QDialog::Rejected;
    for (int i = 0; i < keuze->count(); ++i)
        if (keuze->itemText(i).startsWith(relatienummer))
            keuze->setCurrentIndex(i);
    dialoog.findChild<QCheckBox *>(u"chkOnthouden1"_qs)->setChecked(onthouden);
    QTest::mouseClick(dialoog.findChild<QPushButton *>(u"bSpelerszoekenOK"_qs), Qt::LeftButton);
    return dialoog.result();
}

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
            rij = dialoog.findChild<QLabel *>(u"lSpeler1"_qs)->text();
            auto *keuze = dialoog.findChild<QComboBox *>(u"cbKandidaat1"_qs);
            for (int i = 0; i < keuze->count(); ++i)
                kandidaten.append(keuze->itemText(i));
            eerste = keuze->currentText();
            onthoudenAan = dialoog.findChild<QCheckBox *>(u"chkOnthouden1"_qs)->isChecked();
            return KiesKandidaat(dialoog, u"8789012"_qs, true);
        }};
        v.klik("bRapportage");

        QCOMPARE(v.dialogen().meldingen, QStringList{u"1 spelers NIET gevonden in Ratingslijst"_qs});
        QCOMPARE(v.dialogen().knoppen, (QList<QStringList>{{u"OK"_qs, u"Spelers zoeken\u2026"_qs}}));
        QCOMPARE(titel, u"Spelers zoeken in de ratinglijst"_qs);
        QCOMPARE(rij, u"Maria Smit, Anna"_qs);
        QCOMPARE(eerste, u"(niet koppelen)"_qs);
        QCOMPARE(kandidaten.value(1), u"8789012  Smit, Anna Maria  rating 1555  geboren 1990"_qs);
        QVERIFY(onthoudenAan);

        // Filled as a found player: rating in 49-52, number in 58-64, year in 70-73.
        const QString regel = Spelerregel(v, 4);
        QCOMPARE(regel.left(48), u"001    4      Maria Smit, Anna"_qs.leftJustified(48, u' '));
        QCOMPARE(regel.mid(48, 4), u"1555"_qs);
        QCOMPARE(regel.mid(57, 7), u"8789012"_qs);
        QCOMPARE(regel.mid(69, 4), u"1990"_qs);
        QCOMPARE(regel.size(), 121);
        QCOMPARE(InhoudVanBestand(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs),
                 QByteArray("Maria Smit, Anna;8789012\r\n"));

        // The next report finds her through the link, without a box or a dialog.
        v.dialogen().meldingen.clear();
        v.klik("bRapportage");
        QVERIFY(v.dialogen().meldingen.isEmpty());
        QCOMPARE(Spelerregel(v, 4), regel);
    }

    void annuleren()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.dialogen().vraagantwoorden = {1};
        v.dialogen().dialoogantwoorden = {[](QDialog &dialoog) {
            auto *keuze = dialoog.findChild<QComboBox *>(u"cbKandidaat1"_qs);
            keuze->setCurrentIndex(1);
            QTest::mouseClick(dialoog.findChild<QPushButton *>(u"bSpelerszoekenAnnuleren"_qs), Qt::LeftButton);
            return dialoog.result();
        }};
        v.klik("bRapportage");
        QCOMPARE(Spelerregel(v, 4).mid(48, 4), QString(4, u' '));
        QCOMPARE(Spelerregel(v, 4).mid(57, 7), QString(7, u' '));
        QVERIFY(!QFile::exists(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs));
    }

    // A choice without "Onthouden" fills this report only.
    void nietOnthouden()
    {
        Venstertest v;
        HULP(v.klaarVoorVoorbeeldrapport());
        v.dialogen().vraagantwoorden = {1, 0};
        v.dialogen().dialoogantwoorden = {[](QDialog &d) { return KiesKandidaat(d, u"8789012"_qs, false); }};
        v.klik("bRapportage");
        QCOMPARE(Spelerregel(v, 4).mid(57, 7), u"8789012"_qs);
        QVERIFY(!QFile::exists(LijstenMap(v.programDir()) + u"/KOPPELINGEN.csv"_qs));
        v.klik("bRapportage");
        QCOMPARE(v.dialogen().meldingen.last(), u"1 spelers NIET gevonden in Ratingslijst"_qs);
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
