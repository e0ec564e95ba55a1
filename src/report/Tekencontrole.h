// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rapportcontrole.h"

#include <QList>
#include <QString>

// Every character of tekst that the report file of vorm cannot hold (no
// IsRapportteken: one Windows-1252 has no byte for, NUL, 0x1A; in FIDE's
// report anything but ASCII), where it stands (lines split on "\n"): the
// file holds "?" in its place. A character beyond the BMP is one
// fault of two columns.
QList<Rapportfout> ControleerTekens(const QString &tekst, Rapportvorm vorm = Rapportvorm::Bond);
