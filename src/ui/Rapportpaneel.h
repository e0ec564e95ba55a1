// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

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
    QString tekst() const;

Q_SIGNALS:
    void opslaanGeklikt();
    void okGeklikt();

private:
    QPushButton *bRapportageOpslaan;
    QPushButton *bRapportageOK;
    QPlainTextEdit *mRapportage;
};
