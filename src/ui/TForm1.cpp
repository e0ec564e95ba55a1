#include "TForm1.h"

#include "Dialogen.h"
#include "Handleiding.h"
#include "Lettertypen.h"
#include "state/Werkmappen.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The light blue of an active title bar's gradient, behind the three panels.
const QColor Paneelkleur(185, 209, 234);

template<typename T>
T *Maak(QWidget *ouder, const char *naam, int links, int boven, int breedte, int hoogte)
{
    auto *widget = new T(ouder);
    widget->setObjectName(QLatin1StringView(naam));
    widget->setGeometry(links, boven, breedte, hoogte);
    return widget;
}

QPushButton *Knop(QWidget *ouder, const char *naam, const QString &tekst, int links, int boven, int breedte)
{
    auto *knop = Maak<QPushButton>(ouder, naam, links, boven, breedte, 25);
    knop->setText(tekst);
    return knop;
}

QComboBox *Keuzelijst(QWidget *ouder, const char *naam, int boven)
{
    auto *lijst = Maak<QComboBox>(ouder, naam, 32, boven, 169, 23);
    lijst->setEditable(true);
    lijst->setInsertPolicy(QComboBox::NoInsert); // typed text is never added as an entry
    lijst->setCompleter(nullptr);
    return lijst;
}

QWidget *Paneel(QWidget *ouder, const char *naam, int links, int boven, int breedte, const QColor &kleur)
{
    auto *paneel = Maak<QWidget>(ouder, naam, links, boven, breedte, 801);
    paneel->setAutoFillBackground(true);
    QPalette palet = paneel->palette();
    palet.setColor(QPalette::Window, kleur);
    paneel->setPalette(palet);
    return paneel;
}

} // namespace

TForm1::TForm1(std::unique_ptr<Dialogen> dialogen, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_toestand(std::make_unique<Programmatoestand>())
    , m_dialogen(dialogen ? std::move(dialogen) : std::make_unique<Schermdialogen>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("DORVAK-RATINGRAPPORTAGE"));
    setFixedSize(1085, 804);
    setFont(Venstertype(12));

    MaakStapkolom();
    MaakRapportpaneel();
    MaakToernooidatapaneel();
    MaakHelppaneel(); // made last: it lies above the other two panels
    Verbind();

    setTabOrder(cbRatingsoort, bDownload);
    setTabOrder(bDownload, bZipbestand);
    setTabOrder(bZipbestand, bWebsitebestanden);
    setTabOrder(bWebsitebestanden, cbToernooinaam);
    setTabOrder(cbToernooinaam, cbBeginronde);
    setTabOrder(cbBeginronde, cbEindronde);
    setTabOrder(cbEindronde, bToernooidata);
    setTabOrder(bToernooidata, bRapportage);
    setTabOrder(bRapportage, bHelp);

    VoerUit([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::MaakStapkolom()
{
    pKnoppen = Paneel(this, "pKnoppen", 0, 0, 241, palette().color(QPalette::ToolTipBase));
    pKnoppen->resize(241, 801);
    bHelp = Knop(pKnoppen, "bHelp", QStringLiteral("0. Toon een korte handleiding"), 32, 50, 169);
    cbRatingsoort = Keuzelijst(pKnoppen, "cbRatingsoort", 125);
    ZetKeuzelijst(cbRatingsoort, QStringLiteral("1. Kies Ratinglijst"),
                  {QStringLiteral("KNSB Klassiek"), QStringLiteral("KNSB Rapid"), QStringLiteral("KNSB Snel"),
                   QStringLiteral("FIDE")});
    bDownload = Knop(pKnoppen, "bDownload", QStringLiteral("2. Download de Ratinglijst"), 32, 200, 169);
    bZipbestand = Knop(pKnoppen, "bZipbestand", QStringLiteral("3. Kies Websitebestanden-ZIP"), 32, 275, 169);
    lOptioneel = Maak<QLabel>(pKnoppen, "lOptioneel", 80, 306, 58, 15);
    lOptioneel->setText(QStringLiteral("(optioneel)"));
    bWebsitebestanden =
        Knop(pKnoppen, "bWebsitebestanden", QStringLiteral("4. Kies Websitebestanden-map"), 32, 375, 169);
    cbToernooinaam = Keuzelijst(pKnoppen, "cbToernooinaam", 450);
    ZetKeuzelijst(cbToernooinaam, QStringLiteral("5. Kies Toernooinaam"), {});
    cbBeginronde = Keuzelijst(pKnoppen, "cbBeginronde", 525);
    ZetKeuzelijst(cbBeginronde, QStringLiteral("6. Kies Beginronde"), {});
    cbEindronde = Keuzelijst(pKnoppen, "cbEindronde", 600);
    ZetKeuzelijst(cbEindronde, QStringLiteral("7. Kies Eindronde"), {});
    bToernooidata = Knop(pKnoppen, "bToernooidata", QStringLiteral("8. Geef extra Toernooi-info"), 32, 675, 169);
    bRapportage = Knop(pKnoppen, "bRapportage", QStringLiteral("9. Maak Ratingrapportage"), 32, 750, 169);
}

void TForm1::MaakRapportpaneel()
{
    pRapportage = Paneel(this, "pRapportage", 240, 0, 850, Paneelkleur);
    bRapportageOpslaan = Knop(pRapportage, "bRapportageOpslaan", QStringLiteral("Rapport ops;laan"), 402, 9, 120);
    bRapportageOK = Knop(pRapportage, "bRapportageOK", QStringLiteral("OK"), 751, 9, 75);
    mRapportage = Maak<QPlainTextEdit>(pRapportage, "mRapportage", 7, 40, 822, 753);
    mRapportage->setFont(Rapporttype(12));
    mRapportage->setLineWrapMode(QPlainTextEdit::NoWrap);
    mRapportage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mRapportage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pRapportage->hide();
}

void TForm1::MaakToernooidatapaneel()
{
    pToernooidata = Paneel(this, "pToernooidata", 240, -5, 300, Paneelkleur);
    bToernooidataAnnuleren = Knop(pToernooidata, "bToernooidataAnnuleren", QStringLiteral("Annuleren"), 15, 9, 75);
    bToernooidataOK = Knop(pToernooidata, "bToernooidataOK", QStringLiteral("OK"), 215, 9, 75);
    sgToernooidata = Maak<QTableWidget>(pToernooidata, "sgToernooidata", 15, 40, 275, 257);
    sgToernooidata->setRowCount(10);
    sgToernooidata->setColumnCount(2);
    sgToernooidata->horizontalHeader()->hide();
    sgToernooidata->verticalHeader()->hide();
    sgToernooidata->horizontalHeader()->setDefaultSectionSize(100);
    sgToernooidata->verticalHeader()->setDefaultSectionSize(24);
    sgToernooidata->setShowGrid(true);
    pToernooidata->hide();
}

void TForm1::MaakHelppaneel()
{
    pHelp = Paneel(this, "pHelp", 240, 0, 300, Paneelkleur);
    bHelpOK = Knop(pHelp, "bHelpOK", QStringLiteral("OK"), 216, 9, 75);
    mHelp = Maak<QPlainTextEdit>(pHelp, "mHelp", 15, 40, 274, 753);
    mHelp->setReadOnly(true);
    mHelp->setFont(Venstertype(13));
    mHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mHelp->setPlainText(QStringLiteral("mHelp"));
    pHelp->hide();
}

// A list's change handler runs when the user picks an entry (with its position)
// and when the user types (no entry chosen); the program's own changes of a
// list's text do not count as a change.
void TForm1::Verbind()
{
    const auto klik = [this](QPushButton *knop, void (TForm1::*handler)()) {
        connect(knop, &QPushButton::clicked, this, [this, handler] { VoerUit([this, handler] { (this->*handler)(); }); });
    };
    const auto wijzig = [this](QComboBox *lijst, void (TForm1::*handler)(int)) {
        connect(lijst, &QComboBox::activated, this,
                [this, handler](int positie) { VoerUit([this, handler, positie] { (this->*handler)(positie); }); });
        connect(lijst->lineEdit(), &QLineEdit::textEdited, this,
                [this, handler] { VoerUit([this, handler] { (this->*handler)(-1); }); });
    };
    klik(bHelp, &TForm1::bHelpClick);
    klik(bHelpOK, &TForm1::bHelpOKClick);
    wijzig(cbRatingsoort, &TForm1::cbRatingsoortChange);
    klik(bDownload, &TForm1::bDownloadClick);
    klik(bZipbestand, &TForm1::bZipbestandClick);
    klik(bWebsitebestanden, &TForm1::bWebsitebestandenClick);
    wijzig(cbToernooinaam, &TForm1::cbToernooinaamChange);
    wijzig(cbBeginronde, &TForm1::cbBeginrondeChange);
    wijzig(cbEindronde, &TForm1::cbEindrondeChange);
    klik(bToernooidata, &TForm1::bToernooidataClick);
    klik(bToernooidataOK, &TForm1::bToernooidataOKClick);
    klik(bToernooidataAnnuleren, &TForm1::bToernooidataAnnulerenClick);
    klik(bRapportage, &TForm1::bRapportageClick);
    klik(bRapportageOK, &TForm1::bRapportageOKClick);
    klik(bRapportageOpslaan, &TForm1::bRapportageOpslaanClick);
}

void TForm1::VoerUit(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &fout) {
        m_dialogen->Foutmelding(QString::fromStdString(fout.what()));
    }
}

void TForm1::ZetKeuzelijst(QComboBox *lijst, const QString &tekst, const QStringList &keuzes)
{
    lijst->clear();
    lijst->addItems(keuzes);
    lijst->setCurrentIndex(-1);
    lijst->setEditText(tekst);
}

bool TForm1::event(QEvent *gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::WindowActivate)
        bDownload->setFocus();
    return QWidget::event(gebeurtenis);
}

void TForm1::FormCreate()
{
    m_toestand->ProgramDir = QDir::currentPath();
    MaakWerkmappen(m_toestand->ProgramDir);
    m_toestand->WebsiteDir.clear();
    m_toestand->ZIPnaam.clear();
    m_toestand->VoorbereidingenOK = false;
    VulpHelp();
}

void TForm1::VulpHelp()
{
    mHelp->setPlainText(Handleidingregels().join(u'\n'));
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
