// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stappen/Spelerszoekstap.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;

// "Spelers zoeken in de ratinglijst": a row per player the lookup did not
// find, with the list lines that may be that player to choose from and
// whether to remember the choice for the next report.
class Spelerszoeker : public QDialog
{
    Q_OBJECT

public:
    Spelerszoeker(const QList<Zoekrij> &rijen, QWidget *ouder);

    // The players for whom a line was chosen.
    QList<Spelerskeuze> keuzes() const;

private:
    struct Rij
    {
        Zoekrij zoekrij;
        QComboBox *keuze;
        QCheckBox *onthouden;
    };
    QList<Rij> m_rijen;
};
