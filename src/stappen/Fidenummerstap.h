// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Records.h"
#include "text/Melding.h"

#include <QList>

#include <optional>

// After a report with a FIDE kind: the box that names every player without a
// FIDE number, in player order. FIDE rates only the players it has
// registered, so the director knows whom to have registered. None when every
// player has a number.
std::optional<Melding> ZonderFidenummermelding(const QList<TSpeler> &spelers);
