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
# The offscreen platform on Windows reads its fonts from one folder, without
# fontconfig: the tests get DejaVu, as their Linux runs may.
QT_QPA_FONTDIR="$(winpad /usr/share/fonts/truetype/dejavu)"
export QT_QPA_FONTDIR
# Wine gives the test no console window, and without one Qt sends what a test
# prints to the debugger instead of its output.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps QT_ variables from Windows programs (a Linux Qt's settings would
# mislead a Windows Qt) and hands them over only as WINEQT_...
while IFS='=' read -r naam _; do
  export "WINE$naam=${!naam}"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=')
exec wine "$@"
