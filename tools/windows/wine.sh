#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program of the Windows build under Wine (CTest's emulator): the
# DLLs come from the prefix and MinGW's runtime through WINEPATH, Qt's plugins
# from the prefix. WINEPREFIX is the one tools/windows.sh test made fresh.
set -euo pipefail
. "$(dirname "$0")/omgeving.sh"
paden=()
for m in "${dllmappen[@]}"; do paden+=("$(winpad "$m")"); done
WINEPATH="$(IFS=';'; echo "${paden[*]}")"
export WINEPATH
QT_PLUGIN_PATH="$(winpad "$prefix/plugins")"
export QT_PLUGIN_PATH
exec wine "$@"
