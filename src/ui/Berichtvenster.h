// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;

// The program's message box: a first line, the explanation below it and a
// button for each choice. Both texts are shown as they stand, never as markup:
// they name pages, members and players from outside. A long explanation
// scrolls, so the box always fits the screen's free area with its buttons in view.
class Berichtvenster : public QDialog
{
    Q_OBJECT

public:
    enum class Soort { Bericht, Fout };

    Berichtvenster(Soort soort, const QString &tekst, const QString &toelichting, const QStringList &knoppen,
                   int standaard, QWidget *ouder = nullptr);

    // The index of the button pressed; closing the box counts as the default.
    int gekozen() const { return m_gekozen; }

    // Centred on the screen's free area, as every box of the program is.
    void plaatsOpScherm();

private:
    QList<QPushButton *> m_knoppen;
    int m_gekozen;
};
