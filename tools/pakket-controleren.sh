#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a release before it is published: builds the Debian package with the
# release preset, then runs reuse lint over the sources, lintian on the package
# and appstreamcli on the metainfo as installed. Any error or warning fails.
# Installs lintian, reuse and appstream when missing; the build tools come
# from tools/setup.sh. Run by hand; CI does not run it.
set -euo pipefail
cd "$(dirname "$0")/.."

ontbrekend=()
for p in lintian reuse appstream; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || ontbrekend+=("$p")
done
if [ ${#ontbrekend[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${ontbrekend[@]}"
fi

cmake --preset release
cmake --build --preset release -j"$(nproc)"
(cd build-release && rm -f ratingrapportage_*.deb && cpack -G DEB)
pakket=$(ls build-release/ratingrapportage_*.deb)

echo "== reuse lint"
reuse lint
echo "== lintian $pakket"
# Informational and pedantic tags are shown, but only errors and warnings fail.
lintian --fail-on error,warning --display-info --pedantic "$pakket"
echo "== appstreamcli validate"
# --no-net: the home page and the screenshot's address are not published yet.
appstreamcli validate --no-net build-release/org.example.ratingrapportage.metainfo.xml
echo "== alles in orde"
