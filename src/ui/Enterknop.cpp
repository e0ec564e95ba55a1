// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Enterknop.h"

#include <QKeyEvent>

// Turns an unmodified Enter press into click(), so clicked() fires as it does for the mouse; key
// repeats and all other keys go on to QPushButton.
Enterknop::Enterknop(QWidget *ouder)
    : QPushButton(ouder)
{ }

void Enterknop::keyPressEvent(QKeyEvent *gebeurtenis)
{
    const bool enter = gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter;
    if (enter && gebeurtenis->modifiers() == Qt::NoModifier && !gebeurtenis->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(gebeurtenis);
}
