// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stappen/Spelerszoekstap.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Spelers zoeken in de ratinglijst": a row per player to place, with the list
// lines that may be that player to choose from, a field to search the whole
// list by name or number that says how many lines it found, and whether to
// remember the choice for the next report. Enter in a search field goes on to
// the next row, and a search that finds one line chooses it. The players found by name show
// only with "Alle spelers tonen", which the settings file remembers. Players
// of the report given the same number are named below the rows.
class Spelerszoeker : public QDialog
{
    Q_OBJECT

public:
    // instellingenbestand: where "Alle spelers tonen" is remembered; empty: nowhere.
    Spelerszoeker(const Zoekopdracht &opdracht, QWidget *ouder, const QString &instellingenbestand = {});

    // The rows whose line differs from the one the report now has.
    QList<Spelerskeuze> keuzes() const;

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    struct Rij
    {
        Zoekrij zoekrij;
        QList<Kandidaat> regels; // every line offered so far; the list's entries point into it
        int eerst; // the entry chosen when the dialog opened
        QComboBox *keuze;
        QLineEdit *zoek;
        QLabel *aantal; // what the search field found
        QCheckBox *onthouden;
        QList<QWidget *> widgets; // the row's, to show or hide it
    };

    void zoekIn(Rij &rij, const QString &tekst);
    std::optional<Kandidaat> gekozen(const Rij &rij) const;
    void toonDubbeleNummers();
    void toonRijen(bool alle);

    QList<Rij> m_rijen;
    std::shared_ptr<const Lijstzoeker> m_lijst;
    QLabel *m_dubbel;
    QLabel *m_geenRijen;
};
