#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against an empty Qt window, on an X server of its
# own (Xvfb): bash bench/start.sh [build folder] [pairs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
cmake --build "$build" --target ratingrapportage bench_start bench_leegvenster
xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$build/bench/bench_start" "$PWD/$build/src/ui/ratingrapportage" "$PWD/$build/bench/bench_leegvenster" "${2:-15}"
