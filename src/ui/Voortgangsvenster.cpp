// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Voortgangsvenster.h"

#include "Bouwstenen.h"

#include <QApplication>
#include <QLabel>

#include <limits>

Voortgangsvenster::Voortgangsvenster(const QString &tekst, QWidget *venster)
    : QProgressDialog(venster)
{
    setObjectName(QStringLiteral("dlgVoortgang"));
    setWindowTitle(QStringLiteral("DORVAK-RATINGRAPPORTAGE"));
    setLabel(Tekstlabel(tekst));
    setCancelButtonText(QStringLiteral("Annuleren"));
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(500);
    setAutoReset(false);
    setAutoClose(false);
    setRange(0, 0);
    setValue(0);
}

bool Voortgangsvenster::meld(const QString &tekst, qint64 gedaan, qint64 totaal)
{
    // Laying out the label and running the event loop for each of ten
    // thousand small pages costs more than unpacking them.
    constexpr qint64 Tussentijd = 40; // ms
    if (m_sindsGetoond.isValid() && m_sindsGetoond.elapsed() < Tussentijd && (totaal <= 0 || gedaan < totaal))
        return !wasCanceled();
    m_sindsGetoond.start();
    setLabelText(tekst);
    // QProgressDialog counts in int; a count beyond it is scaled down.
    const qint64 deler = totaal > std::numeric_limits<int>::max() ? totaal / std::numeric_limits<int>::max() + 1 : 1;
    setMaximum(totaal > 0 ? int(totaal / deler) : 0);
    setValue(int(gedaan / deler));
    QApplication::processEvents();
    return !wasCanceled();
}

void Voortgangsvenster::sluit()
{
    reset(); // stops QProgressDialog's timer; hide() alone leaves it running
    hide();
}
