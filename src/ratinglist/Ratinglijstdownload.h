// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Downloadinstellingen.h"
#include "Lijstcontrole.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QString>
#include <QStringView>

// The work folder of a download in the lists' folder: this and six letters.
inline constexpr QStringView Downloadmapvoorvoegsel = u"download-";

// For a FIDE kind: FIDE's list, downloaded within instellingen.MaxFidebytes
// and taken in by NeemFidelijstOver, all three FIDE lists together.
//
// Fetches the federation's list of kind RatingSoort ('K', 'R' or 'S') into
// the folder lijstenMap: the archive (KLASSIEK.zip, RAPID.zip or SNEL.zip) and
// the list file that must stand at the archive's top level
// (RatinglijstBestandsnaam, in any letter case). The kind's old archive and
// list are replaced only once the new archive has been downloaded, unpacked
// and found to hold the list, and the list has passed ControleerRatinglijst
// (a UTF-8 list is converted there); on any failure they stay as they were,
// nothing new is left behind, and the reason is in Dutch. Other members of the
// archive are not kept. Any other kind fails without a request.
Resultaat<Nieuwelijst> DownloadLedenlijst(QChar RatingSoort, const QString &lijstenMap,
                                          const Downloadinstellingen &instellingen = {},
                                          const Voortgang &voortgang = {});
