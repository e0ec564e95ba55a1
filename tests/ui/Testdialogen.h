// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Dialogen.h"

#include <QStringList>

#include <functional>

// Answers the window's dialogs from prepared answers and records every box it
// would have shown, so a test never blocks on a modal box.
class Testdialogen : public Dialogen
{
public:
    void melding(const QString &tekst, const QString &toelichting = {}) override;
    void foutmelding(const QString &tekst, const QString &toelichting = {}) override;
    int vraag(const QString &tekst, const QString &toelichting, const QStringList &knoppen, int standaard) override;
    QString kiesBestand(const QString &titel, const QString &startmap, const QString &filter = {}) override;
    QString kiesMap(const QString &startmap) override;
    QString kiesOpslagbestand(const QString &titel, const QString &voorstel, const QString &filter) override;
    int dialoog(QDialog &dialoog) override;

    QStringList meldingen; // the first line of every box, in order: error boxes and questions included
    QStringList toelichtingen; // what each of them showed below its first line
    QList<QStringList> knoppen; // the buttons of each question
    QList<int> vraagantwoorden; // the buttons pressed at the next questions; empty: the default
    QStringList fouten; // the first line of every box shown as an error
    QStringList foutuitleg; // what each error box showed below its first line
    QStringList startmappen; // where each file or folder dialog started
    QStringList filters; // the file types each file dialog offered
    QStringList bestandsantwoorden; // next answers of the file dialog; empty: cancel
    QStringList mapantwoorden; // next answers of the folder dialog; empty: cancel
    QStringList voorstellen; // the path each save dialog offered
    QStringList opslagantwoorden; // next answers of the save dialog; empty: cancel
    // What a user does with the next dialogs of the window's own, on their real
    // widgets, and how the dialog ends; none left: it is cancelled.
    QList<std::function<int(QDialog &)>> dialoogantwoorden;
    // Called as each box, error boxes included, would show: to look at the window then.
    std::function<void()> bijBox;
};
