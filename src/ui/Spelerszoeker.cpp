// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerszoeker.h"

#include "Bouwstenen.h"
#include "Focuslijst.h"
#include "stappen/Dubbelnummers.h"
#include "stappen/Keuzegeheugen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

// Shows a dialog with a row for each player, in which a line of the rating list is searched and
// picked. A row keeps its candidates in regels, which only grows, and its drop-down carries
// positions in that list as item data, with -1 for no link. Typing or Enter runs zoekIn(), which
// adds what it finds to regels and refills the drop-down; toonDubbeleNummers() then works out the
// warning again over all rows. gekozen() turns a position back into a Kandidaat, and keuzes()
// gives the caller the rows that matter.
const QString Zoekhint = QStringLiteral("naam of relatienummer");

// Wide enough for its hint, as QLineEdit lays out its text: the style's
// contents rectangle, less the text margins and QLineEdit's own two pixels a
// side. Measured once the field stands in the dialog, with the font it shows.
void PasOpHint(QLineEdit *zoek)
{
    constexpr int Tekstmarge = 2;
    constexpr int Proefbreedte = 1000;
    QStyleOptionFrame optie;
    optie.initFrom(zoek);
    optie.rect = QRect(0, 0, Proefbreedte, zoek->sizeHint().height());
    optie.lineWidth = zoek->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, zoek);
    // The trial width drops out of the result: if the style leaves 992 of the 1000 pixels for the
    // contents, the frame takes 8, whatever the field's real width.
    const int rand = Proefbreedte - zoek->style()->subElementRect(QStyle::SE_LineEditContents, &optie, zoek).width();
    const QMargins marges = zoek->textMargins();
    zoek->setMinimumWidth(zoek->fontMetrics().horizontalAdvance(zoek->placeholderText()) + 2 * Tekstmarge
                          + marges.left() + marges.right() + rand);
}

QLabel *Kop(const QString &tekst)
{
    QLabel *kop = Tekstlabel(tekst);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    return kop;
}

// The list's entries: "(niet koppelen)", then each line, which carries its place in regels.
void VulKandidatenlijst(QComboBox *keuze, const QList<Kandidaat> &regels, const QList<int> &aangeboden, int kies)
{
    // Clearing and refilling would otherwise send currentIndexChanged for half-filled lists. The
    // price is that a caller must bring the warning up to date itself.
    const QSignalBlocker stil(keuze);
    keuze->clear();
    keuze->addItem(Nietkoppelentekst(), -1);
    for (int i : aangeboden)
        keuze->addItem(Kandidaattekst(regels[i]), i);
    // findData() gives -1 for a place that is not offered, which becomes 0 here, the entry for no
    // link.
    keuze->setCurrentIndex(std::max(0, keuze->findData(kies)));
}

QList<int> Alle(const QList<Kandidaat> &regels)
{
    QList<int> alle;
    for (int i = 0; i < regels.size(); ++i)
        alle.append(i);
    return alle;
}

} // namespace

// The rows come first, then the controls they share. toonRijen() and toonDubbeleNummers() use
// m_geenRijen and m_dubbel, so they can run only after both labels are made.
Spelerszoeker::Spelerszoeker(const Zoekopdracht &opdracht, QWidget *ouder, const QString &instellingenbestand)
    : QDialog(ouder)
    , m_lijst(opdracht.lijst)
{
    setObjectName(QStringLiteral("dlgSpelerszoeken"));
    setWindowTitle(QStringLiteral("Spelers zoeken in de ratinglijst"));
    setSizeGripEnabled(true);

    auto *inhoud = new QWidget;
    auto *raster = new QGridLayout(inhoud);
    raster->addWidget(Kop(QStringLiteral("Speler in het rapport")), 0, 0);
    raster->addWidget(Kop(QStringLiteral("Zoeken")), 0, 1);
    raster->addWidget(Kop(QStringLiteral("Regel van de ratinglijst")), 0, 2);
    m_rijen.reserve(opdracht.rijen.size()); // the rows' widgets keep pointers into it
    for (int i = 0; i < opdracht.rijen.size(); ++i) {
        const Zoekrij &zoekrij = opdracht.rijen[i];
        const QString nr = QString::number(i + 1);
        const Zoekrijtekst omschrijving = ZoekrijtekstVan(zoekrij);
        QLabel *naam = Tekstlabel(omschrijving.speler);
        naam->setObjectName(QStringLiteral("lSpeler") + nr);
        auto *zoek = new QLineEdit;
        zoek->setObjectName(QStringLiteral("zoek") + nr);
        zoek->setPlaceholderText(Zoekhint);
        zoek->setAccessibleName(QStringLiteral("Zoeken in de ratinglijst naar ") + zoekrij.naam);
        // Without a rating list there is nothing to search, but the candidates that came with the
        // row can still be picked.
        zoek->setEnabled(m_lijst != nullptr);
        QLabel *aantal = Tekstlabel({});
        aantal->setObjectName(QStringLiteral("lGevonden") + nr);
        // As wide as its longest text, so that the row does not shift while typing.
        aantal->setMinimumWidth(std::max(aantal->fontMetrics().horizontalAdvance(Aantaltekst(0)),
                                         aantal->fontMetrics().horizontalAdvance(Aantaltekst(MaxZoekregels + 1))));
        auto *zoekvak = new QWidget;
        auto *naast = new QHBoxLayout(zoekvak);
        naast->setContentsMargins(0, 0, 0, 0);
        naast->addWidget(zoek, 1);
        naast->addWidget(aantal);
        auto *keuze = new Focuslijst;
        keuze->setObjectName(QStringLiteral("cbKandidaat") + nr);
        keuze->setAccessibleName(QStringLiteral("Regel van de ratinglijst voor ") + zoekrij.naam);
        keuze->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto *onthouden = new QCheckBox(QStringLiteral("Onthouden"));
        onthouden->setObjectName(QStringLiteral("chkOnthouden") + nr);
        // An empty nietOnthouden means the choice may be remembered: the box starts ticked.
        // Otherwise it is off and locked, with the reason as its tooltip, and keuzes() reports
        // false for it.
        onthouden->setChecked(omschrijving.nietOnthouden.isEmpty());
        onthouden->setEnabled(omschrijving.nietOnthouden.isEmpty());
        if (!omschrijving.nietOnthouden.isEmpty())
            onthouden->setToolTip(omschrijving.nietOnthouden);
        raster->addWidget(naam, i + 1, 0);
        raster->addWidget(zoekvak, i + 1, 1);
        raster->addWidget(keuze, i + 1, 2);
        raster->addWidget(onthouden, i + 1, 3);

        Rij &rij = m_rijen.emplace_back(Rij{zoekrij,
                                            zoekrij.kandidaten,
                                            zoekrij.gekozen,
                                            keuze,
                                            zoek,
                                            aantal,
                                            onthouden,
                                            {naam, zoekvak, keuze, onthouden}});
        VulKandidatenlijst(keuze, rij.regels, Alle(rij.regels), zoekrij.gekozen);
        // Read back from the drop-down, not copied from gekozen: a gekozen of 5 with three
        // candidates shows the entry for no link, so eerst becomes -1 and the row does not look
        // changed.
        rij.eerst = keuze->currentData().toInt();
        // The row is looked up by its index at each edit, so the order of m_rijen must stay as it
        // was built.
        connect(zoek, &QLineEdit::textEdited, this, [this, i](const QString &tekst) { zoekIn(m_rijen[i], tekst); });
        zoek->installEventFilter(this);
        connect(keuze, &QComboBox::currentIndexChanged, this, &Spelerszoeker::toonDubbeleNummers);
    }
    m_geenRijen = Tekstlabel(Geenzoekrijentekst());
    m_geenRijen->setObjectName(QStringLiteral("lGeenSpelers"));
    m_geenRijen->setWordWrap(true);
    // Row 0 holds the headings and the players start at 1. With three players this text stands in
    // row 4, and the empty row 5 takes the spare height, which keeps the rows together at the top.
    raster->addWidget(m_geenRijen, int(opdracht.rijen.size()) + 1, 0, 1, 4);
    raster->setColumnStretch(2, 1);
    raster->setRowStretch(int(opdracht.rijen.size()) + 2, 1);

    auto *rol = new QScrollArea;
    rol->setWidget(inhoud);
    rol->setWidgetResizable(true);
    m_dubbel = Tekstlabel({});
    m_dubbel->setObjectName(QStringLiteral("lDubbeleNummers"));
    m_dubbel->setWordWrap(true);
    QPalette opvallend = m_dubbel->palette();
    opvallend.setColor(QPalette::WindowText, Waarschuwingskleur());
    m_dubbel->setPalette(opvallend);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("bSpelerszoekenOK"));
    ok->setDefault(true);
    auto *annuleren = new QPushButton(QStringLiteral("Annuleren"));
    annuleren->setObjectName(QStringLiteral("bSpelerszoekenAnnuleren"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);

    auto *alle = new QCheckBox(QStringLiteral("Alle spelers tonen"));
    alle->setObjectName(QStringLiteral("chkAlleSpelers"));
    alle->setToolTip(
        QStringLiteral("Ook de spelers die op hun naam gevonden zijn, om ze op een andere regel te zetten"));
    // Set before toggled is connected, so that restoring the stored state does not write it again.
    alle->setChecked(AlleSpelersGetoond(instellingenbestand));
    connect(alle, &QCheckBox::toggled, this, [this, instellingenbestand](bool aan) {
        OnthoudAlleSpelersGetoond(instellingenbestand, aan); // a convenience: never a box to show
        toonRijen(aan);
    });

    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(alle);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto *opbouw = new QVBoxLayout(this);
    opbouw->addWidget(rol);
    opbouw->addWidget(m_dubbel);
    opbouw->addLayout(knoppen);
    for (const Rij &rij : std::as_const(m_rijen))
        PasOpHint(rij.zoek);
    // The room the screen gives beyond the columns goes to the search fields and the lines alike.
    raster->setColumnStretch(1, 1);
    // The rows scroll, never squeeze: a cut "Onthouden" hides what it asks.
    // Measured with every row shown, so that showing them moves nothing.
    toonRijen(true);
    inhoud->setMinimumWidth(inhoud->sizeHint().width());
    toonRijen(alle->isChecked());
    toonDubbeleNummers();
    // Wide enough for every column without a horizontal scroll bar, where the screen allows.
    const QMargins marges = opbouw->contentsMargins();
    const int nodig = inhoud->minimumWidth() + rol->verticalScrollBar()->sizeHint().width() + 2 * rol->frameWidth()
        + marges.left() + marges.right();
    // 900 is a lower bound: columns that need 840 pixels still ask for 900, those that need 1100
    // ask for 1100.
    PasInScherm(this, {std::max(900, nodig), 480});
}

bool Spelerszoeker::eventFilter(QObject *object, QEvent *gebeurtenis)
{
    // Enter in a search field searches, and goes on to the next row's field;
    // it never closes the dialog as its "OK" would.
    if (gebeurtenis->type() != QEvent::KeyPress)
        return QDialog::eventFilter(object, gebeurtenis);
    const auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
    if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter)
        return QDialog::eventFilter(object, gebeurtenis);
    const auto rij = std::find_if(m_rijen.begin(), m_rijen.end(), [object](const Rij &r) { return r.zoek == object; });
    if (rij == m_rijen.end())
        return QDialog::eventFilter(object, gebeurtenis);
    // Searching the same text again does no harm, since zoekIn() finds the lines it already has
    // and adds none twice.
    zoekIn(*rij, rij->zoek->text());
    // Rows hidden by toonRijen() are passed over. After the last visible row the focus stays where
    // it is.
    const auto volgende = std::find_if(std::next(rij), m_rijen.end(), [](const Rij &r) { return r.zoek->isVisible(); });
    if (volgende != m_rijen.end())
        volgende->zoek->setFocus(Qt::TabFocusReason);
    // Handled here, so the key never reaches the default button.
    return true;
}

// Works on places in rij.regels. With two candidates known and place 0 chosen, a search that finds
// one new line adds it at place 2, offers 0 and 2, and chooses 2.
void Spelerszoeker::zoekIn(Rij &rij, const QString &tekst)
{
    // The line chosen so far stays chosen, and offered, until another is picked.
    const int kies = rij.keuze->currentData().toInt();
    QList<int> aangeboden;
    if (kies >= 0)
        aangeboden.append(kies);
    // Blank text, or having no list, brings back the row's own candidates and clears the count.
    const bool zoeken = !tekst.trimmed().isEmpty() && m_lijst;
    // One more than shown, to tell "meer dan 50" from 50.
    QList<Kandidaat> gevonden = zoeken ? m_lijst->zoek(tekst, MaxZoekregels + 1) : rij.zoekrij.kandidaten;
    // Set before the list is cut, because the extra line is what tells the label there are more.
    rij.aantal->setText(zoeken ? Aantaltekst(gevonden.size()) : QString());
    if (zoeken)
        gevonden = gevonden.first(std::min(gevonden.size(), MaxZoekregels));
    // A search that finds one line chooses it.
    int kiesNu = kies;
    for (const Kandidaat &regel : gevonden) {
        // A line is the same only if both its number and its text agree. It then keeps its old
        // place, so places handed out earlier stay valid.
        const auto bekend = std::find_if(rij.regels.cbegin(), rij.regels.cend(), [&regel](const Kandidaat &k) {
            return k.relatienummer == regel.relatienummer && k.regel == regel.regel;
        });
        int plaats = int(bekend - rij.regels.cbegin());
        if (bekend == rij.regels.cend()) {
            rij.regels.append(regel);
            plaats = int(rij.regels.size()) - 1;
        }
        // The chosen line already stands first in the list and must not be offered twice.
        if (plaats != kies)
            aangeboden.append(plaats);
        // Only a real search may choose: a single candidate that returns when the field is emptied
        // leaves the choice alone.
        if (zoeken && gevonden.size() == 1)
            kiesNu = plaats;
    }
    VulKandidatenlijst(rij.keuze, rij.regels, aangeboden, kiesNu);
    // Needed by hand, as the refill sent no signal.
    toonDubbeleNummers();
}

std::optional<Kandidaat> Spelerszoeker::gekozen(const Rij &rij) const
{
    const int plaats = rij.keuze->currentData().toInt();
    if (plaats < 0 || plaats >= rij.regels.size())
        return std::nullopt;
    return rij.regels[plaats];
}

// Hides rows, but does not drop them: a hidden row keeps its choice and still counts for the
// warning and in keuzes().
void Spelerszoeker::toonRijen(bool alle)
{
    bool getoond = false;
    for (const Rij &rij : std::as_const(m_rijen)) {
        const bool zichtbaar = alle || rij.zoekrij.reden != Zoekreden::Gevonden;
        for (QWidget *widget : rij.widgets)
            widget->setVisible(zichtbaar);
        getoond = getoond || zichtbaar;
    }
    m_geenRijen->setVisible(!getoond);
}

void Spelerszoeker::toonDubbeleNummers()
{
    QHash<QString, QStringList> perNummer;
    for (const Rij &rij : std::as_const(m_rijen)) {
        // Rows without a link are left out, so several of them never count as sharing a number.
        if (const std::optional<Kandidaat> regel = gekozen(rij))
            perNummer[regel->relatienummer].append(rij.zoekrij.naam);
    }
    const QList<Dubbelnummer> dubbel = DubbeleNummers(perNummer);
    m_dubbel->setText(Dubbelnummerwaarschuwing(dubbel));
    // The warning only informs; OK accepts the dialog with double numbers too.
    m_dubbel->setVisible(!dubbel.isEmpty());
}

QList<Spelerskeuze> Spelerszoeker::keuzes() const
{
    QList<Spelerskeuze> keuzes;
    for (const Rij &rij : m_rijen) {
        const std::optional<Kandidaat> regel = gekozen(rij);
        // No link counts as an empty number. A row whose number was empty and that opened with a
        // line already chosen is therefore reported untouched, so OK confirms the proposal.
        const bool anders = (regel ? regel->relatienummer : QString()) != rij.zoekrij.nummer;
        // The second test catches another line with the same number. Changing only the tick of
        // "Onthouden" does not get a row reported.
        if (anders || rij.keuze->currentData().toInt() != rij.eerst)
            keuzes.append({rij.zoekrij.naam, regel, rij.onthouden->isChecked()});
    }
    return keuzes;
}
