// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button that Enter presses as well as Space, as buttons do on Windows.
// Qt leaves Enter to a dialog's default button, and the window is no dialog.
class Enterknop : public QPushButton
{
    Q_OBJECT

public:
    explicit Enterknop(QWidget *ouder = nullptr);

protected:
    void keyPressEvent(QKeyEvent *gebeurtenis) override;
};
