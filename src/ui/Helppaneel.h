// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The guide panel pHelp: the short manual, read-only, with an "OK" that closes it.
class Helppaneel : public QWidget
{
    Q_OBJECT

public:
    explicit Helppaneel(QWidget *ouder);

    // Replaces the placeholder text by the guide's lines.
    void vul(const QStringList &regels);

Q_SIGNALS:
    void okGeklikt();

private:
    QPushButton *bHelpOK;
    QPlainTextEdit *mHelp;
};
