// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testdialogen.h"

#include <QDialog>

// Stands in for the boxes and dialogs: each call first records what it was given, then takes the
// next prepared answer, or the default or a cancel when none is left. Error boxes and questions
// pass through melding, so they also land in meldingen and set off bijBox, which runs after the
// texts are recorded.
void Testdialogen::melding(const QString &tekst, const QString &toelichting)
{
    meldingen.append(tekst);
    toelichtingen.append(toelichting);
    if (bijBox)
        bijBox();
}

void Testdialogen::foutmelding(const QString &tekst, const QString &toelichting)
{
    fouten.append(tekst);
    foutuitleg.append(toelichting);
    melding(tekst, toelichting);
}

int Testdialogen::vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppenVanVraag,
                        int standaard)
{
    // bijBox runs in here, before the buttons are recorded and the answer is taken.
    melding(tekst, toelichting);
    knoppen.append(knoppenVanVraag);
    return vraagantwoorden.isEmpty() ? standaard : vraagantwoorden.takeFirst();
}

QString Testdialogen::kiesBestand(const QString &, const QString &startmap, const QString &filter)
{
    startmappen.append(startmap);
    filters.append(filter);
    return bestandsantwoorden.isEmpty() ? QString() : bestandsantwoorden.takeFirst();
}

QString Testdialogen::kiesMap(const QString &startmap)
{
    startmappen.append(startmap);
    return mapantwoorden.isEmpty() ? QString() : mapantwoorden.takeFirst();
}

QString Testdialogen::kiesOpslagbestand(const QString &, const QString &voorstel, const QString &filter)
{
    voorstellen.append(voorstel);
    filters.append(filter);
    return opslagantwoorden.isEmpty() ? QString() : opslagantwoorden.takeFirst();
}

int Testdialogen::dialoog(QDialog &dialoog)
{
    // The action leaves the list before it runs, so a dialog opened from within it gets the next
    // one.
    return dialoogantwoorden.isEmpty() ? int(QDialog::Rejected) : dialoogantwoorden.takeFirst()(dialoog);
}
