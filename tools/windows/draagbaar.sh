#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable edition, for a USB stick: the installer's content in one folder,
# DORVAK-RATINGRAPPORTAGE, with the mark draagbaar.txt beside the program, by
# which it keeps LIJSTEN, DATA and its settings in that folder.
#   draagbaar.sh <uitrolmap> <DORVAK-RATINGRAPPORTAGE-<versie>-draagbaar.zip>
set -euo pipefail
uitrol="$1"
zip="$(realpath -m "$2")"
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT
map="$werk/DORVAK-RATINGRAPPORTAGE"
cp -r "$uitrol" "$map"
# Read by the director who opens it, so in Dutch and with Windows' line ends.
printf '%s\r\n' \
  'Dit is de draagbare uitgave van DORVAK-RATINGRAPPORTAGE.' \
  '' \
  'Zolang dit bestand naast ratingrapportage.exe staat, houdt het programma' \
  'LIJSTEN, DATA, zijn instellingen (ratingrapportage.ini) en wat het onthoudt' \
  '(onthouden.ini) in deze map, en niets in uw profiel of in het register.' \
  'Kan in deze map niet worden geschreven (een beveiligde USB-stick), dan zegt' \
  'het dat en werkt het in Documenten\Ratingrapportage.' \
  > "$map/draagbaar.txt"
rm -f "$zip"
(cd "$werk" && 7zz a -tzip -mx=9 -bd -bso0 "$zip" DORVAK-RATINGRAPPORTAGE)
echo "== $(basename "$zip"): $(du -k "$zip" | cut -f1) kB"
