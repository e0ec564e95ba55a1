// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "Handleiding.h"
#include "Helppaneel.h"
#include "Lettertypen.h"
#include "Rapportpaneel.h"
#include "Stappenkolom.h"
#include "Toernooidatapaneel.h"
#include "ratinglist/Instellingenbestand.h"
#include "stappen/Melding.h"
#include "stappen/Startstap.h"

#include <QDir>
#include <QEvent>

#include <new>

TForm1::TForm1(const QString &programDir, const QString &instellingen, std::unique_ptr<Dialogen> dialogen,
               QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowCloseButtonHint)
    , m_toestand(std::make_unique<Programmatoestand>())
    , m_dialogen(dialogen ? std::move(dialogen) : std::make_unique<Schermdialogen>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("DORVAK-RATINGRAPPORTAGE"));
    setFixedSize(1085, 804);
    setFont(Venstertype(12));

    pKnoppen = new Stappenkolom(this);
    pRapportage = new Rapportpaneel(this);
    pToernooidata = new Toernooidatapaneel(this);
    pHelp = new Helppaneel(this); // made last: it lies above the other two panels
    pKnoppen->zetTabvolgorde();
    Verbind();
    // A rating list can be dropped on the window, as well as chosen after a failed download.
    setAcceptDrops(true);

    VoerUit([this, programDir, instellingen] { FormCreate(programDir, instellingen); });
}

TForm1::~TForm1() = default;

void TForm1::Verbind()
{
    const auto bij = [this](auto *bron, auto signaal, void (TForm1::*handler)()) {
        connect(bron, signaal, this, [this, handler] { VoerUit([this, handler] { (this->*handler)(); }); });
    };
    const auto bijKeuze = [this](auto signaal, void (TForm1::*handler)(int)) {
        connect(pKnoppen, signaal, this,
                [this, handler](int positie) { VoerUit([this, handler, positie] { (this->*handler)(positie); }); });
    };
    bij(pKnoppen, &Stappenkolom::helpGeklikt, &TForm1::bHelpClick);
    bijKeuze(&Stappenkolom::ratingsoortGekozen, &TForm1::cbRatingsoortChange);
    bij(pKnoppen, &Stappenkolom::downloadGeklikt, &TForm1::bDownloadClick);
    bij(pKnoppen, &Stappenkolom::zipbestandGeklikt, &TForm1::bZipbestandClick);
    bij(pKnoppen, &Stappenkolom::websitebestandenGeklikt, &TForm1::bWebsitebestandenClick);
    bijKeuze(&Stappenkolom::toernooiGekozen, &TForm1::cbToernooinaamChange);
    bijKeuze(&Stappenkolom::beginrondeGekozen, &TForm1::cbBeginrondeChange);
    bijKeuze(&Stappenkolom::eindrondeGekozen, &TForm1::cbEindrondeChange);
    bij(pKnoppen, &Stappenkolom::toernooidataGeklikt, &TForm1::bToernooidataClick);
    bij(pKnoppen, &Stappenkolom::rapportageGeklikt, &TForm1::bRapportageClick);
    bij(pHelp, &Helppaneel::okGeklikt, &TForm1::bHelpOKClick);
    bij(pToernooidata, &Toernooidatapaneel::okGeklikt, &TForm1::bToernooidataOKClick);
    bij(pToernooidata, &Toernooidatapaneel::annulerenGeklikt, &TForm1::bToernooidataAnnulerenClick);
    bij(pRapportage, &Rapportpaneel::okGeklikt, &TForm1::bRapportageOKClick);
    bij(pRapportage, &Rapportpaneel::opslaanGeklikt, &TForm1::bRapportageOpslaanClick);
}

void TForm1::VoerUit(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::bad_alloc &) {
        m_dialogen->Foutmelding(QStringLiteral("Onvoldoende geheugen om deze stap af te maken"));
    } catch (const std::exception &fout) {
        m_dialogen->Foutmelding(QString::fromStdString(fout.what()));
    }
}

void TForm1::Toon(const Melding &melding)
{
    if (melding.fout)
        m_dialogen->Foutmelding(melding.tekst, melding.toelichting);
    else
        m_dialogen->Melding(melding.tekst, melding.toelichting);
}

bool TForm1::event(QEvent *gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::WindowActivate)
        pKnoppen->focusOpDownload();
    return QWidget::event(gebeurtenis);
}

void TForm1::FormCreate(const QString &programDir, const QString &instellingen)
{
    if (const std::optional<Melding> fout = Start(*m_toestand, programDir)) {
        Toon(*fout);
        return;
    }
    LeesInstellingen(instellingen);
    VulpHelp();
}

void TForm1::LeesInstellingen(const QString &instellingen)
{
    const Gelezeninstellingen gelezen = LeesInstellingenbestand(instellingen);
    m_downloadinstellingen = gelezen.instellingen;
    if (!gelezen.genegeerd.isEmpty())
        Toon({gelezen.bestandGenegeerd            ? QStringLiteral("Het instellingenbestand is genegeerd")
                  : gelezen.genegeerd.size() == 1 ? QStringLiteral("Een instelling is genegeerd")
                                                  : QStringLiteral("Instellingen zijn genegeerd"),
              gelezen.genegeerd.join(u'\n') + QStringLiteral("\nInstellingenbestand: ")
                  + QDir::toNativeSeparators(instellingen)});
}

void TForm1::VulpHelp()
{
    pHelp->vul(Handleidingregels());
}

void TForm1::bHelpClick()
{
    pHelp->show();
}

void TForm1::bHelpOKClick()
{
    pHelp->hide();
}

void TForm1::bRapportageOKClick()
{
    pRapportage->hide();
}
