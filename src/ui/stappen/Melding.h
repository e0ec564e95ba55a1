// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// What the window shows after a step: a message box whose first line is the
// step's own text, which users know, with the reason below it.
struct Melding
{
    // What a box may offer beside "OK", for the director to go on with.
    enum class Vervolg {
        Geen,
        ZelfEenLijstKiezen, // "Zelf een lijst kiezen…": a list the director already has
        SpelersZoeken, // "Spelers zoeken…": the search dialog
    };

    QString tekst;
    QString toelichting;
    bool fout = false; // shown as an error that ended the step
    Vervolg vervolg = Vervolg::Geen;
    bool eenmaal = false; // shown once in a run: the same box at every step would only nag

    bool operator==(const Melding &) const = default;
};

// Every step tells the window what to show as a list of boxes, shown in order.
using Meldingen = QList<Melding>;

// The caption of the button that offers vervolg.
QString Vervolgknop(Melding::Vervolg vervolg);

// A reason as a sentence below a message: "de schijf is vol" -> "De schijf is vol."
QString Zin(const QString &reden);
