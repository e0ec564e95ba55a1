// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spelerszoeker.h"

#include "Bouwstenen.h"
#include "Focuslijst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString Kandidaattekst(const Kandidaat &k)
{
    const auto ofStreep = [](const QString &waarde) { return waarde.trimmed().isEmpty() ? u"-"_qs : waarde.trimmed(); };
    return QStringLiteral("%1  %2  rating %3  geboren %4")
        .arg(k.relatienummer, k.naam, ofStreep(k.rating), ofStreep(k.geboortejaar));
}

QLabel *Kop(const QString &tekst)
{
    QLabel *kop = Tekstlabel(tekst);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    return kop;
}

} // namespace

Spelerszoeker::Spelerszoeker(const QList<Zoekrij> &rijen, QWidget *ouder)
    : QDialog(ouder)
{
    setObjectName(QStringLiteral("dlgSpelerszoeken"));
    setWindowTitle(QStringLiteral("Spelers zoeken in de ratinglijst"));
    setSizeGripEnabled(true);

    auto *inhoud = new QWidget;
    auto *raster = new QGridLayout(inhoud);
    raster->addWidget(Kop(QStringLiteral("Speler in het rapport")), 0, 0);
    raster->addWidget(Kop(QStringLiteral("Regel van de ratinglijst")), 0, 1);
    for (int i = 0; i < rijen.size(); ++i) {
        const Zoekrij &zoekrij = rijen[i];
        const QByteArray nr = QByteArray::number(i + 1);
        QLabel *naam = Tekstlabel(zoekrij.naam);
        naam->setObjectName(QLatin1StringView("lSpeler" + nr));
        auto *keuze = new Focuslijst;
        keuze->setAccessibleName(QStringLiteral("Regel van de ratinglijst voor ") + zoekrij.naam);
        keuze->setObjectName(QLatin1StringView("cbKandidaat" + nr));
        keuze->addItem(QStringLiteral("(niet koppelen)"));
        for (const Kandidaat &kandidaat : zoekrij.kandidaten)
            keuze->addItem(Kandidaattekst(kandidaat));
        keuze->setCurrentIndex(zoekrij.voorgekozen + 1);
        auto *onthouden = new QCheckBox(QStringLiteral("Onthouden"));
        onthouden->setObjectName(QLatin1StringView("chkOnthouden" + nr));
        onthouden->setChecked(true);
        raster->addWidget(naam, i + 1, 0);
        raster->addWidget(keuze, i + 1, 1);
        raster->addWidget(onthouden, i + 1, 2);
        m_rijen.append({zoekrij, keuze, onthouden});
    }
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(int(rijen.size()) + 1, 1);

    auto *rol = new QScrollArea;
    rol->setWidget(inhoud);
    rol->setWidgetResizable(true);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("bSpelerszoekenOK"));
    ok->setDefault(true);
    auto *annuleren = new QPushButton(QStringLiteral("Annuleren"));
    annuleren->setObjectName(QStringLiteral("bSpelerszoekenAnnuleren"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);

    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto *opbouw = new QVBoxLayout(this);
    opbouw->addWidget(rol);
    opbouw->addLayout(knoppen);
    // The rows scroll, never squeeze: a cut "Onthouden" hides what it asks.
    inhoud->setMinimumWidth(inhoud->sizeHint().width());
    PasInScherm(this, {720, 480});
}

QList<Spelerskeuze> Spelerszoeker::keuzes() const
{
    QList<Spelerskeuze> keuzes;
    for (const Rij &rij : m_rijen) {
        const int gekozen = rij.keuze->currentIndex() - 1;
        if (gekozen >= 0 && gekozen < rij.zoekrij.kandidaten.size())
            keuzes.append({rij.zoekrij.naam, rij.zoekrij.kandidaten[gekozen], rij.onthouden->isChecked()});
    }
    return keuzes;
}
