// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogen.h"
#include "ratinglist/Downloadinstellingen.h"
#include "stappen/Spelerszoekstap.h"
#include "state/Programmatoestand.h"
#include "text/Melding.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Helppaneel;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QScrollArea;
class Rapportpaneel;
class Stappenkolom;
class Toernooidatapaneel;
class Werkmapslot;

// The one window: the numbered steps down the left, and the guide, details and
// report panels over the area to their right. Each handler hands its step to
// the step functions and shows the outcome.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // programDir is the folder the program was started in; instellingen the
    // settings file (it need not exist); dialogen answers the window's boxes and
    // file dialogs (null: the real ones).
    TForm1(const QString &programDir, const QString &instellingen, std::unique_ptr<Dialogen> dialogen = nullptr,
           QWidget *parent = nullptr);
    ~TForm1() override;

    Programmatoestand &Toestand() { return *m_toestand; }
    // Sizes and places the window within the screen's free area beschikbaar:
    // the design's size where it fits, else smaller with its content scrolling.
    void PasInScherm(const QRect &beschikbaar);

    // The size the window was drawn at; every control keeps its place in it.
    static constexpr QSize Ontwerpmaat{1085, 804};
    // Below this the window is of no use: the step column and a panel's top.
    static constexpr QSize Minimummaat{480, 360};
    // A message for once the window is up, such as what the start put right.
    void MeldBijStart(const Meldingen &meldingen) { m_startmeldingen += meldingen; }
    // Where the rating lists are fetched from; the program keeps the defaults.
    void ZetDownloadinstellingen(const Downloadinstellingen &instellingen) { m_downloadinstellingen = instellingen; }

    // The locks on the working folders that this run holds: each step first
    // makes sure they still keep a second program out (BewaakWerkmap).
    void BewaakWerkmapMet(Werkmapslot *slot) { m_werkmapslot = slot; }

    // Takes a file or folder named on the command line as one dropped on the
    // window: a folder of web pages is step 4's, a ZIP of them step 3's, any
    // other file is read in as a list.
    void OpenBestanden(const QStringList &paden);

Q_SIGNALS:
    // What the start had to say (MeldBijStart) has been shown.
    void startGemeld();

protected:
    bool event(QEvent *gebeurtenis) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
    void showEvent(QShowEvent *gebeurtenis) override;
    void closeEvent(QCloseEvent *gebeurtenis) override;
    void dragEnterEvent(QDragEnterEvent *gebeurtenis) override;
    void dropEvent(QDropEvent *gebeurtenis) override;

private:
    void Verbind();
    void MaakSneltoetsen();
    // Runs a handler; an error it does not catch ends it and is shown, and the program goes on.
    void VoerUit(const std::function<void()> &handler);
    // Shows each box in order; a box that offers a way on ("Spelers zoeken…")
    // leads there when chosen, and later boxes offering the same are left out.
    // A question answered other than with its first answer ends the showing:
    // false, for the step to stop there.
    bool Toon(const Meldingen &meldingen);
    // Asks a step's question; the answer's position among its knoppen.
    int Vraag(const Melding &vraag);
    void Volg(Melding::Vervolg vervolg);
    // The panels over the design's area follow the window's size: the report
    // and the guide grow right and down, the report fits the visible height.
    void PasPanelenAan();
    // Shows paneel and, on a screen too small for the design, scrolls its buttons into sight.
    void ToonPaneel(QWidget *paneel);

    void FormCreate(const QString &programDir, const QString &instellingen);
    void LeesInstellingen(const QString &instellingen);
    void ToonLijstleeftijd();
    // A list the director already has, by the file dialog or dropped on the window.
    void KiesRatinglijst();
    void LeesRatinglijstIn(const QString &pad);
    void VulpHelp();
    void bHelpClick();
    void bHelpOKClick();
    void cbRatingsoortChange(int positie);
    void bDownloadClick();
    void bZipbestandClick();
    // Step 3 with an archive chosen or dropped.
    void PakWebsitezipUit(const QString &zip);
    void bWebsitebestandenClick();
    // Step 4 with a folder chosen or dropped; empty: the choice was cancelled.
    void OpenWebsitemap(const QString &map);
    void cbToernooinaamChange(int positie);
    void cbBeginrondeChange(int positie);
    void cbEindrondeChange(int positie);
    void bToernooidataClick();
    void bToernooidataOKClick();
    void bToernooidataAnnulerenClick();
    void bRapportageClick();
    // The dialog that places players by hand.
    void ZoekSpelers();
    // Shows the report as a step made it; the check before saving compares with it.
    void ToonRapport(const Gemaaktrapport &rapport);
    void bSpelerszoekenClick();
    void bRapportageOKClick();
    // The caption, with "*" before it while the report has unsaved edits.
    void ToonTitel(bool gewijzigd);
    void bRapportageOpslaanClick();
    void bRapportageOpslaanAlsClick();
    // Before the report's text is closed or replaced: with unsaved edits, asks
    // to save them first. True when the text may go (unchanged, saved, or
    // given up by the director); false leaves everything as it is.
    bool RapportMagWeg();
    // The check before saving, then the save (with a copy chosen by the
    // director when alsKopie); true when DATA/Rapport.txt (FIDE's Rapport.trf) holds the text.
    bool BewaarRapporttekst(bool alsKopie);

    std::unique_ptr<Programmatoestand> m_toestand;
    std::unique_ptr<Dialogen> m_dialogen;
    Downloadinstellingen m_downloadinstellingen;
    QString m_instellingenbestand; // also remembers the folders the file dialogs showed last
    QStringList m_gemeld; // explanations that are shown once in a run
    Meldingen m_startmeldingen; // shown once the window is up
    Plaatsing m_plaatsing; // the last report's players to place by hand
    Gemaaktrapport m_rapport; // the report the panel shows, as the last step made it
    Werkmapslot *m_werkmapslot = nullptr;
    QString m_wachtendeLijst; // a list given before a kind was chosen, read in once one is

    QScrollArea *m_rol = nullptr; // scrolls the design where the screen is too small for it
    bool m_geplaatst = false; // placed on its screen at the first show
    bool m_kaderGemeten = false; // placed again once the window manager's frame is known
    bool m_geactiveerd = false; // the first activation puts the keyboard on step 2
    QPointer<QWidget> m_voorHelp; // where the keyboard was when the guide opened
    QWidget *m_vlak = nullptr; // the design's surface, at least its size

    Stappenkolom *pKnoppen = nullptr;
    Rapportpaneel *pRapportage = nullptr;
    Toernooidatapaneel *pToernooidata = nullptr;
    Helppaneel *pHelp = nullptr;
};
