# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the road tests: a Wine where nothing has run yet (its own prefix
# and home folder under $werk, removed at the end) on a 1920x1080 Xvfb with a
# window manager, and what the tests share: fout, wacht_tot, the Windows
# user's folder ($gebruiker) and the window's search (zoek_venster).
. "$(dirname "${BASH_SOURCE[0]}")/omgeving.sh"

werk="$(mktemp -d /tmp/ratingrapportage-rijtest-XXXXXX)"
export HOME="$werk/thuis" WINEPREFIX="$werk/wine"
mkdir -p "$HOME"
scherm=
for nr in $(seq 70 99); do
  [ -e "/tmp/.X$nr-lock" ] || [ -e "/tmp/.X11-unix/X$nr" ] || { scherm=":$nr"; break; }
done
[ -n "$scherm" ] || { echo "geen vrij schermnummer" >&2; exit 1; }
export DISPLAY="$scherm"
Xvfb "$scherm" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
opruimen() {
  wineserver -k 2> /dev/null || true
  kill "${wm:-}" "$xvfb" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$werk"
}
trap opruimen EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
openbox > /dev/null 2>&1 &
wm=$!

fout() { echo "rijtest: $*" >&2; exit 1; }
wacht_tot() { # seconden opdracht...
  local n=$(($1 * 10)); shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done
  return 1
}
# The program's window, or one of its boxes (they share its title), in $venster.
venster=
zoek_venster() { venster="$(xdotool search --onlyvisible --name '^DORVAK-RATINGRAPPORTAGE' 2> /dev/null | head -n1)"; [ -n "$venster" ]; }
# How many windows of the program show: its window, and one more per box.
vensters() { xdotool search --onlyvisible --name '^DORVAK-RATINGRAPPORTAGE' 2> /dev/null | wc -l; }

wine wineboot -i > /dev/null 2>&1
gebruiker="$WINEPREFIX/drive_c/users/$(whoami)"
