// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogen.h"

#include "Berichtvenster.h"
#include "Registerbewaarder.h"
#include "werkmap/Werkplaats.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QToolButton>

namespace {

// Where the keyboard was before a modal box: given back once the box is gone,
// for the window's activation would otherwise choose, and the director's
// next keys must land where the director was typing.
class Focusbewaarder
{
public:
    Focusbewaarder()
        : m_focus(QApplication::focusWidget())
    { }
    ~Focusbewaarder()
    {
        if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::OtherFocusReason);
    }
    Focusbewaarder(const Focusbewaarder &) = delete;
    Focusbewaarder &operator=(const Focusbewaarder &) = delete;

private:
    QPointer<QWidget> m_focus;
};

int Toon(Berichtvenster &box)
{
    const Focusbewaarder focus;
    box.plaatsOpScherm();
    box.exec();
    return box.gekozen();
}

// The portable edition leaves the registry as it found it.
bool IsDraagbaar()
{
    return IsDraagbareMap(QCoreApplication::applicationDirPath());
}

QString LaatKiezen(QFileDialog &dialoog)
{
    const Focusbewaarder focus;
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().constFirst();
}

} // namespace

void Schermdialogen::melding(const QString &tekst, const QString &toelichting)
{
    Berichtvenster box(Berichtvenster::Soort::Bericht, tekst, toelichting, {QStringLiteral("OK")}, 0, m_ouder);
    Toon(box);
}

void Schermdialogen::foutmelding(const QString &tekst, const QString &toelichting)
{
    Berichtvenster box(Berichtvenster::Soort::Fout, tekst, toelichting, {QStringLiteral("OK")}, 0, m_ouder);
    Toon(box);
}

int Schermdialogen::vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppen, int standaard)
{
    Berichtvenster box(Berichtvenster::Soort::Bericht, tekst, toelichting, knoppen, standaard, m_ouder);
    return Toon(box);
}

QString Schermdialogen::kiesBestand(const QString &titel, const QString &startmap, const QString &filter)
{
    const Registerbewaarder bewaarder(IsDraagbaar());
    return LaatKiezen(*MaakBestandskiezer(titel, startmap, filter, m_ouder));
}

QString Schermdialogen::kiesMap(const QString &startmap)
{
    const Registerbewaarder bewaarder(IsDraagbaar());
    return LaatKiezen(*MaakMapkiezer(startmap, m_ouder));
}

QString Schermdialogen::kiesOpslagbestand(const QString &titel, const QString &voorstel, const QString &filter)
{
    const Registerbewaarder bewaarder(IsDraagbaar());
    auto dialoog = std::make_unique<QFileDialog>(m_ouder, titel, voorstel, filter);
    dialoog->setOption(QFileDialog::DontUseNativeDialog);
    dialoog->setFileMode(QFileDialog::AnyFile);
    dialoog->setAcceptMode(QFileDialog::AcceptSave);
    // The step asks itself, naming the file a link points to (KeurRapportkopie).
    dialoog->setOption(QFileDialog::DontConfirmOverwrite);
    dialoog->setDefaultSuffix(QStringLiteral("txt"));
    return LaatKiezen(*dialoog);
}

int Schermdialogen::dialoog(QDialog &dialoog)
{
    const Focusbewaarder focus;
    return dialoog.exec();
}

std::unique_ptr<QFileDialog> MaakBestandskiezer(const QString &titel, const QString &startmap, const QString &filter,
                                                QWidget *ouder)
{
    auto dialoog = std::make_unique<QFileDialog>(ouder, titel, startmap, filter);
    dialoog->setOption(QFileDialog::DontUseNativeDialog);
    dialoog->setFileMode(QFileDialog::ExistingFile);
    dialoog->setAcceptMode(QFileDialog::AcceptOpen);
    return dialoog;
}

std::unique_ptr<QFileDialog> MaakMapkiezer(const QString &startmap, QWidget *ouder)
{
    auto dialoog = std::make_unique<QFileDialog>(ouder, QStringLiteral("Kies Websitebestanden-map"), startmap);
    dialoog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    dialoog->setFileMode(QFileDialog::Directory);
    // Read-only greys the button out; a button that can never be used is better not shown.
    if (auto *nieuweMap = dialoog->findChild<QToolButton *>(QStringLiteral("newFolderButton")))
        nieuweMap->hide();
    return dialoog;
}
