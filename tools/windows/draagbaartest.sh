#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable edition's road test, as a director with a USB stick on a
# borrowed laptop: in a Wine where nothing has run, unpack the ZIP into
# C:\Schaak toernooien\Zoë, start the program from C:\ with the sample's
# rating list on its command line, take the sample's road with mouse and keys
# (README, "Trying it on the sample": step 4 through the folder dialog, 5 to
# 9, "Rapport ops;laan") and check that the report is the expected one, that
# LIJSTEN, DATA and the report are beside the program, and that nothing was
# written in the user's profile or under HKCU\Software. Then install the
# installed edition beside it and check that each reads its own settings file,
# not the other's. On a failure the screen is left in
# build-windows/draagbaartest-fout.png.
#   draagbaartest.sh <…-draagbaar.zip> <…-setup.exe>
set -euo pipefail
zip="$(realpath "$1")"
installer="$(realpath "$2")"
bron="$(cd "$(dirname "$0")/../.." && pwd)"
uitvoer="$bron/build-windows"
. "$(dirname "$0")/rijomgeving.sh"
fout() {
  import -window root "$uitvoer/draagbaartest-fout.png" 2> /dev/null || true
  echo "draagbaartest: $*" >&2
  exit 1
}

stick="$WINEPREFIX/drive_c/Schaak toernooien/Zoë"
map="$stick/DORVAK-RATINGRAPPORTAGE"
programma='C:\Schaak toernooien\Zoë\DORVAK-RATINGRAPPORTAGE\ratingrapportage.exe'
geinstalleerd="C:\\users\\$(whoami)\\AppData\\Local\\Programs\\DORVAK-RATINGRAPPORTAGE\\ratingrapportage.exe"
profiel() { (cd "$gebruiker" && find . | sort); }
# Every key and value under HKCU\Software but Wine's own (it notes the mouse
# settings of the X server there, whichever program runs).
register() {
  wine reg query 'HKCU\Software' /s 2> /dev/null | tr -d '\r' \
    | awk '/^HKEY_/ { eigen = index($0, "HKEY_CURRENT_USER\\Software\\Wine") != 1 } eigen'
}

# The boxes: the program's windows narrower than its own.
dozen() {
  local v
  for v in $(xdotool search --onlyvisible --name '^DORVAK-RATINGRAPPORTAGE' 2> /dev/null); do
    xdotool getwindowgeometry "$v" | grep -q 'Geometry: 1085x' || echo "$v"
  done
}
# Answers every box with Enter (its first button), waiting a moment for the next.
beantwoord() {
  local doos
  sleep 2
  while doos="$(dozen | head -n1)" && [ -n "$doos" ]; do
    xdotool windowactivate --sync "$doos" key Return 2> /dev/null || true
    sleep 2
  done
}
# Whether the program runs in this Wine (other Wines on the machine may run it too).
loopt() {
  local p
  for p in $(pgrep -f 'ratingrapportage[.]exe'); do
    tr '\0' '\n' 2> /dev/null < "/proc/$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
gestopt() { ! loopt; }

# Starts the program as "$@" from the folder C:\ and waits for its window
# ($venster) and for the boxes of its start.
start() {
  (cd "$WINEPREFIX/drive_c" && WINEDEBUG=-all,err+module wine "$@" > "$werk/start.log" 2>&1 &)
  if ! wacht_tot 60 zoek_venster; then
    cat "$werk/start.log" >&2
    fout "het venster is niet verschenen"
  fi
  local v
  for v in $(xdotool search --onlyvisible --name '^DORVAK-RATINGRAPPORTAGE'); do
    if xdotool getwindowgeometry "$v" | grep -q 'Geometry: 1085x'; then venster="$v"; fi
  done
}
heeft_dozen() { [ -n "$(dozen)" ]; }
# Closes the window as Windows closes it, once every box is answered.
stop() {
  beantwoord
  wine taskkill /im ratingrapportage.exe > /dev/null 2>&1 || fout "het venster kan niet worden gesloten"
  wacht_tot 30 gestopt || fout "het programma stopt niet"
}
# A click on the control at (x, y) of the window's design.
klik() { xdotool mousemove --window "$venster" "$1" "$2" click 1; sleep 1; }
# Chooses the entry from a step's list with keys (Home, Down, End) after
# opening it by its arrow at height y.
kies() { # y toetsen...
  local y=$1; shift
  klik 190 "$y"
  xdotool key "$@" Return
  sleep 2
}

echo "== uitpakken in C:\\Schaak toernooien\\Zoë"
mkdir -p "$stick" "$WINEPREFIX/drive_c/voorbeeld"
cp -r "$bron/examples/LIJSTEN/KLASSIEK.csv" "$bron/examples/webpaginas" "$WINEPREFIX/drive_c/voorbeeld/"
profiel > "$werk/profiel-voor"
register > "$werk/register-voor"
unzip -q "$zip" -d "$stick"
[ -f "$map/draagbaar.txt" ] || fout "het merkteken draagbaar.txt ontbreekt in de ZIP"

echo "== starten vanuit C:\\ met de ratinglijst van het voorbeeld"
start "$programma" 'C:\voorbeeld\KLASSIEK.csv'
if grep -E "import_dll|not found" "$werk/start.log" >&2; then fout "er ontbreekt een DLL"; fi
wacht_tot 30 test -f "$map/LIJSTEN/KLASSIEK.csv" || fout "de ratinglijst is niet in LIJSTEN naast het programma gelezen"
wacht_tot 20 heeft_dozen || fout "de start zegt niet dat de ratinglijst is ingelezen"
[ -d "$map/DATA" ] || fout "de map DATA staat niet naast het programma"
[ -e "$map/.ratingrapportage.lock" ] || fout "de map van het programma is niet vergrendeld"
beantwoord

echo "== het rapport van het voorbeeld"
klik 116 385 # 4. Kies Websitebestanden-map
wacht_tot 20 xdotool search --onlyvisible --name '^Kies Websitebestanden-map' > /dev/null || fout "de mapkiezer van stap 4 is niet verschenen"
xdotool type --delay 20 'C:\voorbeeld\webpaginas'
xdotool key Return
sleep 3
beantwoord
kies 460 Home Down # 5. "3. Snelschaak Open"
kies 535 Home      # 6. Ronde 1
kies 610 End       # 7. Ronde 3
klik 116 685       # 8. the details, walked with Enter: the last one confirms
for waarde in - - Utrecht - 2024/03/12 2024/03/26 Zwitsers "P. Scheids" "15 min + 5 s"; do
  [ "$waarde" = - ] || xdotool type --delay 20 "$waarde"
  xdotool key Return
  sleep 0.5
done
sleep 1
klik 116 760 # 9. Maak Ratingrapportage
beantwoord
xdotool windowactivate --sync "$venster" key ctrl+s
wacht_tot 30 test -f "$map/DATA/Rapport.txt" || fout "het rapport is niet in DATA naast het programma opgeslagen"
cmp "$map/DATA/Rapport.txt" "$bron/examples/verwacht/Rapport.txt" || fout "het rapport is niet het verwachte"
stop

echo "== niets buiten de map"
profiel | diff "$werk/profiel-voor" - || fout "er is in het profiel geschreven"
register | diff "$werk/register-voor" - || fout "er is onder HKCU\\Software geschreven"

echo "== de geïnstalleerde en de draagbare uitgave delen geen instellingen"
wine "$installer" /S
# A value that is ignored gives a box at the start: it shows which file was read.
genegeerd='[Ratinglijst]\r\nKlassiek=http://niet.veilig/KLASSIEK.zip\r\n'
instellingen="$gebruiker/AppData/Roaming/ratingrapportage"
mkdir -p "$instellingen"
printf "$genegeerd" > "$instellingen/ratingrapportage.ini"
start "$programma"
sleep 10
[ -z "$(dozen)" ] || fout "de draagbare uitgave leest de instellingen van de geïnstalleerde"
stop
rm "$instellingen/ratingrapportage.ini"
printf "$genegeerd" > "$map/ratingrapportage.ini"
start "$programma"
wacht_tot 20 heeft_dozen || fout "de draagbare uitgave leest haar eigen instellingen niet"
stop
start "$geinstalleerd"
sleep 10
[ -z "$(dozen)" ] || fout "de geïnstalleerde uitgave leest de instellingen van de draagbare"
stop
echo "draagbaartest: geslaagd"
