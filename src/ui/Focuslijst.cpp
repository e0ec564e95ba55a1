// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Focuslijst.h"

#include <QWheelEvent>

Focuslijst::Focuslijst(QWidget *ouder)
    : QComboBox(ouder)
{
    // A list's default policy takes the focus by the wheel too, which would
    // let the first turn of the wheel over it count as a click.
    setFocusPolicy(Qt::StrongFocus);
}

void Focuslijst::wheelEvent(QWheelEvent *gebeurtenis)
{
    if (hasFocus())
        QComboBox::wheelEvent(gebeurtenis);
    else
        gebeurtenis->ignore(); // an ignored wheel event goes on to the parent
}
