#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a real X server of a laptop's size, 1366x768, with a
# window manager that draws title bars, so the test meets the screen a
# director meets. Exit 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -u
test_programma=$1
for nodig in Xvfb openbox xdotool; do
  command -v "$nodig" > /dev/null || { echo "overgeslagen: $nodig ontbreekt"; exit 77; }
done

scherm=
for nr in $(seq 70 99); do
  [ -e "/tmp/.X$nr-lock" ] || [ -e "/tmp/.X11-unix/X$nr" ] || { scherm=":$nr"; break; }
done
[ -n "$scherm" ] || { echo "geen vrij schermnummer"; exit 1; }

Xvfb "$scherm" -screen 0 1366x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2> /dev/null; wait 2> /dev/null' EXIT
for _ in $(seq 50); do
  DISPLAY=$scherm xdotool getdisplaygeometry > /dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$scherm openbox > /dev/null 2>&1 &
wm=$!
sleep 0.5
DISPLAY=$scherm QT_QPA_PLATFORM=xcb "$test_programma"
