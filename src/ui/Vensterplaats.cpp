// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vensterplaats.h"

#include <algorithm>

QRect Vensterplaats(QSize ontwerp, QSize minimum, const QRect &beschikbaar, const QMargins &kader, int schuifbalk)
{
    const QSize ruimte = beschikbaar.marginsRemoved(kader).size();
    const bool teHoog = ontwerp.height() > ruimte.height();
    const bool teBreed = ontwerp.width() > ruimte.width();
    // A scroll bar takes room from the other direction; where there is room
    // to spare there, the window grows by it instead of scrolling both ways.
    const QSize gewenst(ontwerp.width() + (teHoog && !teBreed ? schuifbalk : 0),
                        ontwerp.height() + (teBreed && !teHoog ? schuifbalk : 0));
    const QSize maat = gewenst.boundedTo(ruimte).expandedTo(minimum);

    const QSize buiten = maat.grownBy(kader);
    const int links = beschikbaar.left() + std::max(0, (beschikbaar.width() - buiten.width()) / 2);
    const int boven = beschikbaar.top() + std::max(0, (beschikbaar.height() - buiten.height()) / 2);
    return {QPoint(links + kader.left(), boven + kader.top()), maat};
}
