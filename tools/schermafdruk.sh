#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/venster.png: the window under Xvfb, with the fixture tournament's
# report on the report panel (the whole road of tst_venster, on a real X server),
# and docs/venster-1366x768.png: the whole of a laptop's screen at the end of
# the same road taken with the mouse (tst_kleinscherm, with a window manager),
# with beside it docs/venster-1366x768-toernooidata.png (the details panel open
# over the report) and docs/spelerszoeken-1366x768.png (the search dialog).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
cmake --build "$build" --target tst_venster tst_kleinscherm
RR_SCHERMAFDRUK="$PWD/docs/venster.png" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/tests/ui/tst_venster" heleRoute
RR_SCHERMAFDRUK="$PWD/docs/venster-1366x768.png" \
  tests/ui/kleinscherm.sh "$build/tests/ui/tst_kleinscherm"
