// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ratinglist/Ratingsoort.h"
#include "stappen/Keuzestappen.h"
#include "stappen/Ratingliststappen.h"
#include "stappen/Websitestappen.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// The numbered steps down the left of the window (pKnoppen). A list's change
// comes out as the chosen entry's position, or -1 when the user typed text
// that is no entry; the program's own changes of a list do not count.
class Stappenkolom : public QWidget
{
    Q_OBJECT

public:
    explicit Stappenkolom(QWidget *ouder);

    // The tournament list offers these ("2. Voorjaarscompetitie") with its
    // prompt back; both round lists are emptied.
    void zetToernooien(const QList<Toernooikeuze> &toernooien);
    // The round lists get these rounds, showing the rounds in force where
    // there are any, else the prompts "Kies Beginronde" and "Kies Eindronde".
    void zetRondes(const Rondekeuze &keuze);
    // The round an entry of a round list stands for; none when no entry is chosen.
    std::optional<int> beginronde(int positie) const;
    std::optional<int> eindronde(int positie) const;
    // Shows soort as the step-1 list's choice, as when the director picks it.
    void zetRatingsoort(Ratinglijstsoort soort);
    // The rating kind an entry of the step-1 list stands for; none when no entry is chosen.
    std::optional<Ratinglijstsoort> ratingsoort(int positie) const;
    // The name of the tournament an entry stands for.
    QString toernooinaam(int positie) const;

    // The date of the chosen kind's list, below the kind's list.
    void zetLijstleeftijd(const Lijstleeftijd &leeftijd);
    // The folder the pages are read from, below step 4: its end where it is
    // too long, and all of it in the tooltip.
    void zetWebsitemap(const QString &map);

    void focusOpDownload();
    // The keyboard on the control of step nummer (0..9).
    void focusOpStap(int nummer);
    // Step 7 shows the last round in force, ronde, again after a refused choice:
    // its entry, or the prompt when the list has none for it.
    void toonEindronde(int ronde);
    // The keyboard order of the steps, from the rating kind to the guide. Set
    // once the whole window stands, since later widgets join the focus chain.
    void zetTabvolgorde();

Q_SIGNALS:
    void helpGeklikt();
    void ratingsoortGekozen(int positie);
    void downloadGeklikt();
    void zipbestandGeklikt();
    void websitebestandenGeklikt();
    void toernooiGekozen(int positie);
    void beginrondeGekozen(int positie);
    void eindrondeGekozen(int positie);
    void toernooidataGeklikt();
    void rapportageGeklikt();

private:
    void meld(QComboBox *lijst, void (Stappenkolom::*signaal)(int));

    QPushButton *bHelp;
    QComboBox *cbRatingsoort;
    QPushButton *bDownload;
    QPushButton *bZipbestand;
    QLabel *lLijstdatum;
    QLabel *lOptioneel;
    QLabel *lWebsitemap;
    QPushButton *bWebsitebestanden;
    QComboBox *cbToernooinaam;
    QComboBox *cbBeginronde;
    QComboBox *cbEindronde;
    QPushButton *bToernooidata;
    QPushButton *bRapportage;
};
