// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Lijstcontrole.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QString>

// The archive of a kind in LIJSTEN: 'K' "KLASSIEK.zip", 'R' "RAPID.zip",
// 'S' "SNEL.zip"; empty for any other kind (FIDE's lists keep no archive).
QString RatinglijstArchiefnaam(QChar ratingsoort);

// Takes the archive at archief, which lies in werkmap, as the list of kind
// soort: its list file (RatinglijstBestandsnaam, matched in any letter case,
// since a hand-made archive may say "Klassiek.csv") must stand at its top
// level; it is unpacked into werkmap within the bounds of a list archive and
// must pass ControleerRatinglijst (a UTF-8 list is converted there), and then
// the kind's archive and list in lijstenMap are replaced together, or neither
// is, journalled in werkmap (VervangAlle, JournaalIn): werkmap is a Vervangmap
// in lijstenMap. Other members are not kept.
Resultaat<Nieuwelijst> NeemLijstarchiefOver(QChar soort, const QString &archief, const QString &lijstenMap,
                                            const QString &werkmap);
