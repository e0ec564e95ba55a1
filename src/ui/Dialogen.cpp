#include "Dialogen.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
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

QString Schermdialogen::KiesBestand(const QString &startmap)
{
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Kies Websitebestanden-ZIP"), startmap);
}

QString Schermdialogen::KiesMap(const QString &startmap)
{
    return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Kies Websitebestanden-map"), startmap,
                                             QFileDialog::ShowDirsOnly);
}
