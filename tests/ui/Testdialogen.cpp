// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Testdialogen.h"

#include <QDialog>

void Testdialogen::Melding(const QString &tekst, const QString &toelichting)
{
    meldingen.append(tekst);
    toelichtingen.append(toelichting);
    if (bijBox)
        bijBox();
}

void Testdialogen::Foutmelding(const QString &tekst, const QString &toelichting)
{
    fouten.append(tekst);
    foutuitleg.append(toelichting);
    if (bijBox)
        bijBox();
}

int Testdialogen::Vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppenVanVraag,
                        int standaard)
{
    Melding(tekst, toelichting);
    knoppen.append(knoppenVanVraag);
    return vraagantwoorden.isEmpty() ? standaard : vraagantwoorden.takeFirst();
}

QString Testdialogen::KiesBestand(const QString &, const QString &startmap, const QString &filter)
{
    startmappen.append(startmap);
    filters.append(filter);
    return bestandsantwoorden.isEmpty() ? QString() : bestandsantwoorden.takeFirst();
}

QString Testdialogen::KiesMap(const QString &startmap)
{
    startmappen.append(startmap);
    return mapantwoorden.isEmpty() ? QString() : mapantwoorden.takeFirst();
}

QString Testdialogen::KiesOpslagbestand(const QString &, const QString &voorstel, const QString &filter)
{
    voorstellen.append(voorstel);
    filters.append(filter);
    return opslagantwoorden.isEmpty() ? QString() : opslagantwoorden.takeFirst();
}

int Testdialogen::Dialoog(QDialog &dialoog)
{
    return dialoogantwoorden.isEmpty() ? int(QDialog::Rejected) : dialoogantwoorden.takeFirst()(dialoog);
}
