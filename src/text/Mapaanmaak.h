// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Resultaat.h"

#include <QString>
#include <QStringList>

// The failure of a file (or a link) that stands where the folder map must come.
Fout BestandOpMapplaats(const QString &map);

// The failure of a work folder that cannot be made in the folder map.
Fout GeenTijdelijkeMap(const QString &map);

// Makes the folder map and the folders above it that are missing. Hands back
// those it made, parents first, so that a later failure can take them away
// again; fails when a file (or a link) stands where a folder must come, or
// the system refuses.
Resultaat<QStringList> MaakMap(const QString &map);
