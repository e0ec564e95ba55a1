// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The report panel pRapportage: the report in an editable box with a fixed-pitch
// font, "Rapport ops;laan" and "OK".
class Rapportpaneel : public QWidget
{
    Q_OBJECT

public:
    explicit Rapportpaneel(QWidget *ouder);

    void zetTekst(const QString &tekst);
    // Presses "Rapport ops;laan" as a click would, visibly.
    void klikOpslaan();
    // The box's text exactly as it shows, every character kept; lines end in "\n".
    QString tekst() const;
    // Puts the cursor at regel and kolom (from 1) and selects lengte characters from there.
    void selecteer(int regel, int kolom, int lengte);

Q_SIGNALS:
    void opslaanGeklikt();
    void zoekenGeklikt();
    void okGeklikt();

private:
    void toonCursorpositie();

    QLabel *lCursorpositie;
    QPushButton *bRapportageOpslaan;
    QPushButton *bRapportageOK;
    QPushButton *bSpelerszoeken;
    QPlainTextEdit *mRapportage;
};
