// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDebug>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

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
    // Shown as an error: set on every box that says the step failed at what it
    // was asked (a routine's failure, input it refuses), never on a cancel, a
    // warning after which the step went on, a question, or a request to take
    // an earlier step first.
    bool fout = false;
    Vervolg vervolg = Vervolg::Geen;
    bool eenmaal = false; // shown once in a run: the same box at every step would only nag
    // A question: the answers it offers, in order. The first goes on with the
    // step; the last, also when the box is closed, leaves everything as it was.
    QStringList knoppen = {};

    bool operator==(const Melding &) const = default;
};

QDebug operator<<(QDebug debug, const Melding &melding);

// Every step tells the window what to show as a list of boxes, shown in order.
using Meldingen = QList<Melding>;

// What a step with something to hand the window returns: that value, none when
// the step ended without one, and the boxes to show. A step with nothing to
// hand back returns its Meldingen alone.
template<typename T> struct Stapuitkomst
{
    std::optional<T> waarde;
    Meldingen meldingen;
};

// The caption of the button that offers vervolg.
QString Vervolgknop(Melding::Vervolg vervolg);

// The box for an error no step caught, which ended the step it broke off.
Melding Onverwachtemelding(const std::exception &fout);

// A reason as a sentence below a message: "de schijf is vol" -> "De schijf is vol."
QString Zin(const QString &reden);
