// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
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

    // The guide's lines, which replace the placeholder text. Laid out only when
    // the guide is first shown: wrapping them would cost the window's start.
    void vul(const QStringList &regels);
    // Shows the guide with the keyboard on its "OK", which Enter and Esc press.
    void toon();
    // The panel and its text grown right and down by extra; the button keeps its place.
    void pasMaatAan(QSize extra);

Q_SIGNALS:
    void okGeklikt();

protected:
    void keyPressEvent(QKeyEvent *gebeurtenis) override;

private:
    QPushButton *bHelpOK;
    QPlainTextEdit *mHelp;
    QStringList m_regels;
    bool m_gevuld = false;
};
