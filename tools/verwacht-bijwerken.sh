#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Accepts the current report output of every reference case (examples/ and
# tests/data/gevallen/*) as its expected file after a deliberate change of the
# report. Review the diff (git diff) before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
cmake --build "$build" --target tst_referentiemappen
RR_VERWACHT_BIJWERKEN=1 "$build/tests/stappen/tst_referentiemappen"
git --no-pager diff --stat -- examples tests/data
