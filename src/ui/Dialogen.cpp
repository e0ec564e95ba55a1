// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogen.h"

#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

const QString Titel = QStringLiteral("DORVAK-RATINGRAPPORTAGE");

void ToonGecentreerd(QMessageBox &box)
{
    box.adjustSize();
    if (const QScreen *scherm = QGuiApplication::primaryScreen())
        box.move(scherm->availableGeometry().center() - box.rect().center());
    box.exec();
}

} // namespace

void Schermdialogen::Melding(const QString &tekst, const QString &toelichting)
{
    QMessageBox box(QMessageBox::NoIcon, Titel, tekst, QMessageBox::Ok);
    box.setInformativeText(toelichting);
    ToonGecentreerd(box);
}

void Schermdialogen::Foutmelding(const QString &tekst, const QString &toelichting)
{
    QMessageBox box(QMessageBox::Critical, Titel, tekst, QMessageBox::Ok);
    box.setInformativeText(toelichting);
    ToonGecentreerd(box);
}

int Schermdialogen::Vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppen, int standaard)
{
    QMessageBox box(QMessageBox::NoIcon, Titel, tekst);
    box.setInformativeText(toelichting);
    QList<QPushButton *> geplaatst;
    for (const QString &knop : knoppen)
        geplaatst.append(box.addButton(knop, QMessageBox::AcceptRole));
    if (standaard >= 0 && standaard < geplaatst.size()) {
        box.setDefaultButton(geplaatst[standaard]);
        box.setEscapeButton(geplaatst[standaard]);
    }
    ToonGecentreerd(box);
    const auto gekozen = geplaatst.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return gekozen >= 0 ? int(gekozen) : standaard;
}

QString Schermdialogen::KiesBestand(const QString &titel, const QString &startmap, const QString &filter)
{
    return QFileDialog::getOpenFileName(nullptr, titel, startmap, filter);
}

QString Schermdialogen::KiesMap(const QString &startmap)
{
    return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Kies Websitebestanden-map"), startmap,
                                             QFileDialog::ShowDirsOnly);
}

int Schermdialogen::Dialoog(QDialog &dialoog)
{
    return dialoog.exec();
}
