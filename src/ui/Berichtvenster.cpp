// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Berichtvenster.h"

#include "Bouwstenen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a message box whose size follows its text and the free area of the screen. The
// constructor lays out the texts, the icon and the buttons; plaatsOpScherm then fits and centres
// the result, so it is called before exec(). The choice starts as the default and changes only
// when a button is clicked, so gekozen() also has an answer for a box that was closed.
const QString Titel = QStringLiteral("DORVAK-RATINGRAPPORTAGE");

// Made without a parent: the layout or scroll area that receives the label takes it over. Word
// wrap is what lets its height follow from a width.
QLabel *Berichtlabel(const QString &tekst, const char *naam)
{
    QLabel *label = Tekstlabel(tekst);
    label->setObjectName(QLatin1StringView(naam));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The 800 by 600 area stands in when there is no screen at all, so callers need no check.
QRect VrijeRuimte(const QWidget *venster)
{
    const QScreen *scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    return scherm ? scherm->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

Berichtvenster::Berichtvenster(Soort soort, const QString &tekst, const QString &toelichting,
                               const QStringList &knoppen, int standaard, QWidget *ouder)
    : QDialog(ouder)
    , m_gekozen(standaard)
{
    setObjectName(QStringLiteral("dlgBericht"));
    setWindowTitle(Titel);
    setSizeGripEnabled(true);

    const QRect ruimte = VrijeRuimte(this);
    // A text 200 pixels wide gives 320, one of 400 gives 420 and one of 700 gives 560; on a free
    // area 600 wide the upper limit drops to 520.
    const int breedte =
        std::clamp(fontMetrics().horizontalAdvance(tekst) + 20, 320, std::min(560, ruimte.width() - 80));

    auto *teksten = new QVBoxLayout;
    QLabel *eerste = Berichtlabel(tekst, "lBerichttekst");
    eerste->setMinimumWidth(breedte);
    teksten->addWidget(eerste);
    if (!toelichting.isEmpty()) {
        QLabel *uitleg = Berichtlabel(toelichting, "lBerichttoelichting");
        auto *rol = new QScrollArea;
        rol->setObjectName(QStringLiteral("saBerichttoelichting"));
        rol->setFrameShape(QFrame::NoFrame);
        // The label follows the width of the scroll area and wraps there, so it needs no
        // horizontal bar.
        rol->setWidgetResizable(true);
        rol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rol->setWidget(uitleg);
        // As high as the text, but never so high that the buttons leave the screen.
        const int hoogte = uitleg->heightForWidth(breedte);
        // On a free area 600 high the limit is 360: a text of 200 gets 200, one of 500 gets 360
        // and scrolls.
        rol->setMinimumHeight(std::min(hoogte, std::max(60, ruimte.height() - 240)));
        teksten->addWidget(rol, 1);
    }

    auto *inhoud = new QHBoxLayout;
    if (soort == Soort::Fout) {
        auto *icoon = new QLabel;
        icoon->setObjectName(QStringLiteral("lBerichticoon"));
        const int maat = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icoon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(maat, maat));
        icoon->setAlignment(Qt::AlignTop);
        inhoud->addWidget(icoon);
    }
    inhoud->addLayout(teksten, 1);

    auto *rij = new QHBoxLayout;
    rij->addStretch();
    for (qsizetype i = 0; i < knoppen.size(); ++i) {
        auto *knop = new QPushButton(knoppen[i]);
        knop->setObjectName(QStringLiteral("bBericht%1").arg(i + 1));
        knop->setAutoDefault(true);
        // The index is captured by value, since i moves on. Each button ends in accept(), so the
        // result of exec() does not tell them apart; gekozen() does.
        connect(knop, &QPushButton::clicked, this, [this, i] {
            m_gekozen = int(i);
            accept();
        });
        rij->addWidget(knop);
        m_knoppen.append(knop);
    }
    // A standaard outside the list, such as -1, marks no button, and gekozen() returns it
    // unchanged when the box is closed.
    if (standaard >= 0 && standaard < m_knoppen.size()) {
        m_knoppen[standaard]->setDefault(true);
        m_knoppen[standaard]->setFocus();
    }

    auto *opbouw = new QVBoxLayout(this);
    opbouw->addLayout(inhoud, 1);
    opbouw->addLayout(rij);
    setMaximumSize(ruimte.size());
}

void Berichtvenster::plaatsOpScherm()
{
    // The layout's own size comes first, for both the limit and the centring use it. A box of 400
    // by 200 on a free area of 1000 by 800 at the origin lands at (300, 300).
    adjustSize();
    const QRect ruimte = VrijeRuimte(this);
    resize(size().boundedTo(ruimte.size()));
    move(ruimte.center() - rect().center());
}
