// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Lijstcontrole.h"
#include "text/Resultaat.h"

#include <QChar>
#include <QString>
#include <QStringView>

// The work folder of an import in the lists' folder: this and six letters.
inline constexpr QStringView Importmapvoorvoegsel = u"import-";

// Takes a list the director already has, at pad, as the list of kind soort in
// the folder lijstenMap. A ZIP archive (known by its first bytes, whatever its
// name) goes through the same checks and the same all-or-nothing replacement
// as a downloaded one. Any other file must pass ControleerRatinglijst; it is
// copied, never moved (as Windows-1252 when it was UTF-8), and keeps its
// modification time. For a FIDE kind it must be FIDE's list, its ZIP or its
// text, known by its header (NeemFidelijstOver). On a failure the previous
// list stays as it was.
Resultaat<Nieuwelijst> NeemLijstOver(QChar soort, const QString &pad, const QString &lijstenMap);
