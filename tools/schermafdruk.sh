#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/venster.png: the window under Xvfb, with the fixture tournament's
# report on the report panel (the whole road of tst_venster, on a real X server).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
cmake --build "$build" --target tst_venster
RR_SCHERMAFDRUK="$PWD/docs/venster.png" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/tests/ui/tst_venster" heleRoute
