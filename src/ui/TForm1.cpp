// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window built: its controls laid out and placed on the screen, and its
// events, connections and keys wired to the handlers (TForm1Stappen.cpp),
// which call nothing here.

#include "TForm1.h"

#include "Helppaneel.h"
#include "Lettertypen.h"
#include "Rapportpaneel.h"
#include "Stappenkolom.h"
#include "Toernooidatapaneel.h"
#include "Vensterplaats.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

TForm1::TForm1(const QString &programDir, const QString &instellingen, std::unique_ptr<Dialogen> dialogen,
               QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_toestand(std::make_unique<Programmatoestand>())
    , m_dialogen(dialogen ? std::move(dialogen) : std::make_unique<Schermdialogen>(this))
{
    setObjectName(QStringLiteral("Form1"));
    ToonTitel(false);
    setFont(Venstertype(12));

    // The design's controls keep their pixel places on a surface at least of
    // the design's size; on a screen too small for it, that surface scrolls,
    // and in a larger window it grows with the panels' text boxes.
    m_vlak = new QWidget;
    m_vlak->setObjectName(QStringLiteral("pOntwerp"));
    m_vlak->setAccessibleName(QStringLiteral("Stappen en panelen"));
    m_vlak->setMinimumSize(Ontwerpmaat);
    m_vlak->resize(Ontwerpmaat);
    pKnoppen = new Stappenkolom(m_vlak);
    pRapportage = new Rapportpaneel(m_vlak);
    pToernooidata = new Toernooidatapaneel(m_vlak);
    pHelp = new Helppaneel(m_vlak); // made last: it lies above the other two panels
    m_rol = new QScrollArea;
    m_rol->setObjectName(QStringLiteral("saVenster"));
    m_rol->setFrameShape(QFrame::NoFrame);
    m_rol->setWidgetResizable(true);
    // A click on a button that takes no focus would otherwise give it to the
    // area, out of the report or the grid the director was typing in.
    m_rol->setFocusPolicy(Qt::NoFocus);
    m_rol->setWidget(m_vlak);
    // The style draws its bars in shades of the button colour, close to the
    // window's own, and a director did not see there was more below step 8:
    // the window's bars are drawn in a darker shade, so they stand out.
    for (QScrollBar *balk : {m_rol->verticalScrollBar(), m_rol->horizontalScrollBar()}) {
        QPalette palet = balk->palette();
        palet.setColor(QPalette::Button, palet.color(QPalette::Mid));
        balk->setPalette(palet);
    }
    m_vlak->installEventFilter(this);
    pHelp->installEventFilter(this);
    m_rol->viewport()->installEventFilter(this); // its height alone may change, below the design's
    auto *opbouw = new QVBoxLayout(this);
    opbouw->setContentsMargins(0, 0, 0, 0);
    opbouw->addWidget(m_rol);
    setMinimumSize(Minimummaat);
    resize(Ontwerpmaat);

    pKnoppen->zetTabvolgorde();
    Verbind();
    MaakSneltoetsen();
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
    bij(pRapportage, &Rapportpaneel::opslaanAlsGeklikt, &TForm1::bRapportageOpslaanAlsClick);
    bij(pRapportage, &Rapportpaneel::zoekenGeklikt, &TForm1::bSpelerszoekenClick);
    connect(pRapportage, &Rapportpaneel::gewijzigdVeranderd, this, &TForm1::ToonTitel);
}

bool TForm1::event(QEvent *gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::WindowActivate) {
        // Only the first time: later the keyboard stays where the director
        // was, also after a box; never a list of the step column, where a key
        // would change a choice.
        if (!std::exchange(m_geactiveerd, true))
            pKnoppen->focusOpDownload();
        // A list copied into LIJSTEN by hand shows its date without choosing the kind again.
        ToonLijstleeftijd();
        // Only now does the window manager's frame have its size: where it is
        // larger than guessed, the window is placed again so it all shows.
        if (!m_kaderGemeten && windowHandle() && screen()) {
            m_kaderGemeten = true;
            if (!screen()->availableGeometry().contains(frameGeometry()))
                PasInScherm(screen()->availableGeometry());
        }
    }
    return QWidget::event(gebeurtenis);
}

bool TForm1::eventFilter(QObject *object, QEvent *gebeurtenis)
{
    if ((object == m_vlak || object == m_rol->viewport()) && gebeurtenis->type() == QEvent::Resize)
        PasPanelenAan();
    // The guide hides the details panel below it whole: its grid and buttons
    // leave the keyboard's round while it lies there.
    if (object == pHelp && (gebeurtenis->type() == QEvent::Show || gebeurtenis->type() == QEvent::Hide))
        pToernooidata->setEnabled(pHelp->isHidden());
    return QWidget::eventFilter(object, gebeurtenis);
}

void TForm1::PasPanelenAan()
{
    // The report follows what shows of the window, so its buttons and its own
    // scroll bars are in sight together; the guide, without scroll bars,
    // never gets less than the design gave it.
    const QSize extra = m_vlak->size() - Ontwerpmaat;
    const int zichtbaar = m_rol->viewport()->height() - Ontwerpmaat.height();
    pRapportage->pasMaatAan({extra.width(), std::max(zichtbaar, Minimummaat.height() - Ontwerpmaat.height())});
    pHelp->pasMaatAan(extra);
    pKnoppen->resize(pKnoppen->width(), 801 + extra.height());
}

void TForm1::closeEvent(QCloseEvent *gebeurtenis)
{
    bool magDicht = false;
    VoerUit([this, &magDicht] { magDicht = RapportMagWeg(); });
    if (magDicht)
        gebeurtenis->accept();
    else
        gebeurtenis->ignore();
}

void TForm1::showEvent(QShowEvent *gebeurtenis)
{
    if (!m_geplaatst && screen()) {
        m_geplaatst = true;
        PasInScherm(screen()->availableGeometry());
        // What start-up has to say comes once the window is up, above it.
        QTimer::singleShot(0, this, [this] {
            Toon(std::exchange(m_startmeldingen, {}));
            Q_EMIT startGemeld();
        });
    }
    QWidget::showEvent(gebeurtenis);
}

void TForm1::PasInScherm(const QRect &beschikbaar)
{
    // Before the window manager has framed the window its frame is unknown;
    // a title bar and thin borders are a safe guess until then.
    const QWindow *raam = windowHandle();
    const QMargins kader = raam && raam->isVisible() ? raam->frameMargins() : QMargins(4, 32, 4, 4);
    setGeometry(
        Vensterplaats(Ontwerpmaat, Minimummaat, beschikbaar, kader, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

void TForm1::MaakSneltoetsen()
{
    // Captions stay as directors know them: no underlined letters, only keys.
    const auto toets = [this](const QKeySequence &toetsen, auto actie) {
        connect(new QShortcut(toetsen, this), &QShortcut::activated, this, actie);
    };
    toets(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (pRapportage->isVisible())
            pRapportage->klikOpslaan();
    });
    toets(QKeySequence(Qt::Key_F1), [this] { VoerUit([this] { bHelpClick(); }); });
    toets(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

void TForm1::ToonTitel(bool gewijzigd)
{
    // As desktop editors mark a document with unsaved edits.
    setWindowTitle((gewijzigd ? QStringLiteral("*") : QString()) + QStringLiteral("DORVAK-RATINGRAPPORTAGE"));
}
