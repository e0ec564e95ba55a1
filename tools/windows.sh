#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, on Debian 12: installs what is missing, cross-builds the
# libraries once into a prefix (tools/windows/voorvoegsel.sh; RR_MINGW_PREFIX,
# default /opt/ratingrapportage-mingw), then
#   bash tools/windows.sh        builds the installer, build-windows/DORVAK-RATINGRAPPORTAGE-<versie>-setup.exe,
#                                and the portable edition, …-draagbaar.zip
#   bash tools/windows.sh test   also builds every test program for Windows and
#                                runs them under Wine, then the road tests of the
#                                installer (install, start, uninstall) and of the
#                                portable edition, each in a fresh Wine
# and says how long each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/installeer.sh

pakketten=(
  cmake ninja-build ccache dpkg-dev ca-certificates
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  nsis wine wine64 fonts-dejavu-core
  python3 openssl 7zip
  xvfb xauth openbox xdotool imagemagick
)

getimed() { # naam opdracht...
  local naam="$1" begin=$SECONDS
  shift
  "$@"
  local duur=$((SECONDS - begin))
  echo "== $naam: $((duur / 60)) min $((duur % 60)) s"
}

installer() {
  cmake --preset windows -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  cmake --build --preset windows -j"$(nproc)"
}

# Every test program under Wine, in a Wine prefix of its own that nothing has
# touched before; what is skipped there is listed with its reason.
testen() {
  cmake --preset windows-test -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  cmake --build --preset windows-test -j"$(nproc)"
  WINEPREFIX="$(mktemp -d /tmp/ratingrapportage-wine-XXXXXX)"
  export WINEPREFIX
  . tools/windows/omgeving.sh
  wine wineboot -i >/dev/null 2>&1
  local uitkomst=0
  ctest --preset windows -j"$(nproc)" || uitkomst=$?
  echo "== overgeslagen onder Wine, met de reden:"
  grep -hE '^SKIP |^overgeslagen: ' build-windows-test/Testing/Temporary/LastTest.log | sort -u || echo "   niets"
  wineserver -k || true
  rm -rf "$WINEPREFIX"
  return "$uitkomst"
}

installeer "${pakketten[@]}"
getimed "bibliotheken (voorvoegsel)" bash tools/windows/voorvoegsel.sh
getimed "installer" installer
case "${1:-}" in
  "") ;;
  test)
    getimed "testen onder Wine" testen
    getimed "rijtest van de installer" bash tools/windows/rijtest.sh build-windows/DORVAK-RATINGRAPPORTAGE-*-setup.exe
    getimed "rijtest van de draagbare uitgave" bash tools/windows/draagbaartest.sh \
      build-windows/DORVAK-RATINGRAPPORTAGE-*-draagbaar.zip build-windows/DORVAK-RATINGRAPPORTAGE-*-setup.exe
    ;;
  *)
    echo "gebruik: $0 [test]" >&2
    exit 2
    ;;
esac
