// SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sizes of the fixed tables. The pairing program's pages and the report
// layout stay within these; anything beyond them is refused, never truncated.
constexpr int MaxNtoernooien = 9;
constexpr int MaxNbestanden = 1000;
constexpr int MaxNspelers = 200;
constexpr int MaxNronden = 50;
constexpr int MaxNuitslagenPerRonde = 100;
