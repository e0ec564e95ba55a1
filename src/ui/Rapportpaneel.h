// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The report panel pRapportage: the report in an editable box with a fixed-pitch
// font, "Rapport ops;laan", "Opslaan als…" and "OK". Its buttons take no focus
// from a click, so the keyboard stays in the report. What it adds to the
// design stays in sight while the guide or the details lie over its left part.
class Rapportpaneel : public QWidget
{
    Q_OBJECT

public:
    explicit Rapportpaneel(QWidget *ouder);

    // Replaces the report; the new text counts as unchanged.
    void zetTekst(const QString &tekst);
    // Whether the director changed the text since it was made or last saved.
    bool gewijzigd() const;
    // The text as it stands now counts as saved.
    void markeerOpgeslagen();
    // Presses "Rapport ops;laan" as a click would, visibly.
    void klikOpslaan();
    // The box's text exactly as it shows, every character kept; lines end in "\n".
    QString tekst() const;
    // Puts the cursor at regel and kolom (from 1) and selects lengte characters from there.
    void selecteer(int regel, int kolom, int lengte);
    // The panel with its right and bottom edges grown (or, below the design's
    // height, shrunk) by extra; the buttons keep their places.
    void pasMaatAan(QSize extra);

Q_SIGNALS:
    void opslaanGeklikt();
    void opslaanAlsGeklikt();
    void zoekenGeklikt();
    void okGeklikt();
    // The text got its first unsaved edit, or was saved or replaced.
    void gewijzigdVeranderd(bool gewijzigd);

private:
    void toonCursorpositie();

    QLabel *lCursorpositie;
    QPushButton *bRapportageOpslaan;
    QPushButton *bRapportageOpslaanAls;
    QPushButton *bRapportageOK;
    QPushButton *bSpelerszoeken;
    QPlainTextEdit *mRapportage;
};
