#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12, builds with the presets of
# CMakePresets.json, and then starts the program ("run") or runs every test,
# plain and under AddressSanitizer/UBSan ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

pakketten=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-5compat-dev qt6-translations-l10n
  libzip-dev libcurl4-openssl-dev zlib1g-dev ca-certificates
  fonts-dejavu-core fonts-liberation2
  python3 openssl libbenchmark-dev 7zip
  dpkg-dev file
  xvfb xauth openbox xdotool libx11-dev
)

. tools/installeer.sh

bouw() { # preset
  cmake --preset "$1"
  cmake --build --preset "$1" -j"$(nproc)"
}

case "${1:-}" in
  run)
    installeer "${pakketten[@]}"
    bouw release
    exec build-release/src/ui/ratingrapportage
    ;;
  test)
    installeer "${pakketten[@]}"
    bouw dev
    ctest --preset dev -j"$(nproc)"
    bouw asan
    ctest --preset asan -j"$(nproc)"
    ;;
  *)
    echo "gebruik: $0 run | test" >&2
    exit 2
    ;;
esac
