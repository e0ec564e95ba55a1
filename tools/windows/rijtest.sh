#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's road test, as a director's first day: in a Wine where only
# the installer has run (its own prefix and home folder) on a 1920x1080 Xvfb
# with a window manager, install silently, start the program the way its
# Start-menu shortcut does (command line and working folder), check that the
# window opens at its designed size with no DLL missing and that it made its
# working folders in Documenten\Ratingrapportage, ask --version, then
# uninstall silently and check that the working folder stayed. Leaves a
# screenshot of the window in build-windows/venster-wine.png.
#   rijtest.sh <DORVAK-RATINGRAPPORTAGE-<versie>-setup.exe>
set -euo pipefail
installer="$(realpath "$1")"
versie="$(basename "$installer" | sed -E 's/^DORVAK-RATINGRAPPORTAGE-(.*)-setup\.exe$/\1/')"
uitvoer="$(cd "$(dirname "$0")/../.." && pwd)/build-windows"
. "$(dirname "$0")/rijomgeving.sh"

programmamap="$gebruiker/AppData/Local/Programs/DORVAK-RATINGRAPPORTAGE"
menu="$gebruiker/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/DORVAK-RATINGRAPPORTAGE.lnk"
bureaublad="$gebruiker/Desktop/DORVAK-RATINGRAPPORTAGE.lnk"
werkmap="$gebruiker/Documents/Ratingrapportage"
sleutel='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\DORVAK-RATINGRAPPORTAGE'

echo "== installeren (stil)"
wine "$installer" /S
[ -f "$programmamap/ratingrapportage.exe" ] || fout "het programma is niet geïnstalleerd in $programmamap"
[ -f "$menu" ] || fout "de snelkoppeling in het menu Start ontbreekt"
[ -f "$bureaublad" ] || fout "de snelkoppeling op het bureaublad ontbreekt"
[ -d "$werkmap" ] || fout "de werkmap Documenten\\Ratingrapportage is niet gemaakt"
wine reg query "$sleutel" /v DisplayVersion 2> /dev/null | grep -q "$versie" \
  || fout "de installatie staat niet met versie $versie bij de geïnstalleerde apps"

echo "== starten zoals de snelkoppeling in het menu Start"
# start.exe opens the shortcut as Explorer does: its command line, its working folder.
WINEDEBUG=-all,err+module wine start "C:\\users\\$(whoami)\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\DORVAK-RATINGRAPPORTAGE.lnk" \
  > "$werk/start.log" 2>&1
if ! wacht_tot 60 zoek_venster; then
  cat "$werk/start.log" >&2
  fout "het venster is niet verschenen"
fi
if grep -E "import_dll|not found" "$werk/start.log" >&2; then fout "er ontbreekt een DLL"; fi
sleep 2
maat="$(xdotool getwindowgeometry "$venster" | awk '/Geometry:/ { print $2 }')"
[ "$maat" = "1085x804" ] || fout "het venster is $maat groot, niet 1085x804"
for map in LIJSTEN DATA; do [ -d "$werkmap/$map" ] || fout "de map $map ontbreekt in de werkmap"; done
[ -e "$werkmap/.ratingrapportage.lock" ] || fout "de werkmap is niet vergrendeld"
mkdir -p "$uitvoer"
eval "$(xdotool getwindowgeometry --shell "$venster")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$uitvoer/venster-wine.png"
# Closed as Windows closes a program's window (WM_CLOSE): on a fresh Wine
# prefix the X window behind it may already have been replaced, so keys sent
# to it through X can miss.
wine taskkill /im ratingrapportage.exe > /dev/null 2>&1 || fout "het venster kan niet worden gesloten"
wacht_tot 20 bash -c "! pgrep -f 'Programs.DORVAK-RATINGRAPPORTAGE.ratingrapportage[.]exe' > /dev/null" \
  || fout "het programma stopt niet als zijn venster gesloten wordt"

echo "== --version"
wine "$programmamap/ratingrapportage.exe" --version 2> /dev/null | tr -d '\r' | tee "$werk/versie.txt"
grep -q "$versie" "$werk/versie.txt" || fout "--version noemt versie $versie niet"

echo "== verwijderen (stil)"
printf 'rapport\r\n' > "$werkmap/DATA/Rapport.txt"
# _?= keeps the uninstaller in place, so that it is done when it returns.
wine "$programmamap/uninstall.exe" /S "_?=C:\\users\\$(whoami)\\AppData\\Local\\Programs\\DORVAK-RATINGRAPPORTAGE"
[ ! -e "$programmamap/ratingrapportage.exe" ] || fout "het programma staat er nog"
[ -z "$(find "$programmamap" -type f ! -name uninstall.exe 2> /dev/null)" ] || fout "er blijven bestanden achter in $programmamap"
[ ! -e "$menu" ] && [ ! -e "$bureaublad" ] || fout "een snelkoppeling staat er nog"
! wine reg query "$sleutel" > /dev/null 2>&1 || fout "de installatie staat nog bij de geïnstalleerde apps"
[ "$(cat "$werkmap/DATA/Rapport.txt")" = $'rapport\r' ] || fout "de werkmap is aangetast"
echo "rijtest: geslaagd"
