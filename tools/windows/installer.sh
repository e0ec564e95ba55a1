#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer target of the Windows build: gathers the program's folder and
# makes the installer with NSIS.
#   installer.sh <ratingrapportage.exe> <bouwmap> <nsi-script> <licentie>
set -euo pipefail
programma="$1"
bouwmap="$2"
script="$3"
licentie="$4"
bash "$(dirname "$0")/uitrollen.sh" "$programma" "$bouwmap/uitrol" "$licentie"
grootte="$(du -sk "$bouwmap/uitrol" | cut -f1)"
makensis -V2 -DUITROL="$bouwmap/uitrol" -DBESTANDENLIJST="$bouwmap/bestanden.nsh" -DGROOTTE_KB="$grootte" "$script"
