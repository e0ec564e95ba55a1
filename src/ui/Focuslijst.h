// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

// A drop-down list that changes its choice by the mouse wheel only once it has
// the keyboard focus (clicked or tabbed to). Otherwise the wheel passes to the
// window or dialog around it, which scrolls: a director scrolling past a
// column of lists must never change a choice without seeing it.
class Focuslijst : public QComboBox
{
    Q_OBJECT

public:
    explicit Focuslijst(QWidget *ouder = nullptr);

protected:
    void wheelEvent(QWheelEvent *gebeurtenis) override;
};
