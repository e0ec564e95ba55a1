#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the Windows program and everything it needs into one folder, the
# installer's content: the DLLs are found, not listed, by reading the imports
# of the .exe and of every DLL copied (objdump -p) until nothing new comes.
# Also writes bestanden.nsh beside the folder: the uninstaller's list.
#   uitrollen.sh <ratingrapportage.exe> <doelmap> <licentie>
set -euo pipefail
. "$(dirname "$0")/omgeving.sh"
programma="$1"
doel="$2"
licentie="$3"
rm -rf "$doel"
mkdir -p "$doel/platforms" "$doel/styles" "$doel/translations"
cp "$programma" "$doel/"
cp "$prefix/plugins/platforms/qwindows.dll" "$doel/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$doel/styles/"
# Loaded at the first download, so no import names it.
cp "$prefix/bin/libcurl.dll" "$doel/"
cp "$prefix/translations/qtbase_nl.qm" "$doel/translations/"
cp "$licentie" "$doel/LICENSE.txt"
# Qt looks for its plugins and translations beside the program, never in the
# folder it was built for.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$doel/qt.conf"

zoek_dll() { # naam
  local m
  for m in "${dllmappen[@]}"; do
    if [ -f "$m/$1" ]; then echo "$m/$1"; return; fi
  done
}

while :; do
  nieuw=0
  while IFS= read -r -d '' bestand; do
    while read -r naam; do
      [ -e "$doel/$naam" ] && continue
      bron="$(zoek_dll "$naam")"
      # Not ours: a DLL of Windows itself.
      [ -n "$bron" ] || continue
      cp "$bron" "$doel/$naam"
      nieuw=1
    done < <(x86_64-w64-mingw32-objdump -p "$bestand" | awk '/DLL Name:/ { print $3 }')
  done < <(find "$doel" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
  [ "$nieuw" -eq 1 ] || break
done
x86_64-w64-mingw32-strip --strip-unneeded "$doel"/*.dll "$doel"/*/*.dll "$doel"/*.exe

# The uninstaller removes exactly what was installed, nothing the director
# put beside it.
{
  (cd "$doel" && find . -type f | sort) | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|  Delete "$INSTDIR\\&"|'
  (cd "$doel" && find . -mindepth 1 -type d | sort -r) | sed -e 's|^\./||' -e 's|/|\\|g' -e 's|.*|  RMDir "$INSTDIR\\&"|'
} > "$(dirname "$doel")/bestanden.nsh"
echo "== $(find "$doel" -type f | wc -l) bestanden in $doel"
