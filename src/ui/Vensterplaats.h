// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window whose content was designed at ontwerp opens on a screen
// whose free area (without panels and docks) is beschikbaar, given the frame
// the window manager draws around it (kader) and the width of a scroll bar.
// On a screen that holds the design with its frame, the window gets the
// design's size; on a smaller one it gets what fits, and its content scrolls,
// with room for the scroll bar where only one direction has to scroll. Never
// smaller than minimum, and placed so that its frame lies within beschikbaar
// (centred), or at its top left when even the minimum does not fit.
// Returns the geometry of the window's inside, as QWidget::setGeometry takes it.
QRect Vensterplaats(QSize ontwerp, QSize minimum, const QRect &beschikbaar, const QMargins &kader, int schuifbalk);
