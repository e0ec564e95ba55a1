#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and tries it on a fresh Debian 12: debootstrap into
# a folder under /tmp, install the package there with apt-get, and start the
# program headless (offscreen, and on the xcb plugin under Xvfb). Run by hand,
# as root, with debootstrap and desktop-file-utils installed; not part of CI.
# The Debian mirror is the one this machine's apt uses, or SPIEGEL (and
# SPIEGEL_BEVEILIGING for the security updates) when set.
set -euo pipefail
cd "$(dirname "$0")/.."

bouwmap=${BOUWMAP:-build-pkg}
[ "$(id -u)" -eq 0 ] || { echo "pakket-testen.sh: start als root (debootstrap, chroot)" >&2; exit 2; }

# The address this machine's apt takes a suite from: the one-line .list files
# and the deb822 .sources files, the first that serves it.
bron() {
  local suite=$1 bestand bestanden=()
  for bestand in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$bestand" ] && bestanden+=("$bestand")
  done
  [ ${#bestanden[@]} -gt 0 ] || return 0
  awk -v suite="$suite" '
    FILENAME ~ /\.list$/ && $1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
      if ($(i + 1) == suite) { print $i; exit }
    }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^[ \t]*$/) { uris = ""; suites = ""; deb = 0; next }
      if ($1 == "Types:" && $0 ~ /[ \t]deb([ \t]|$)/) deb = 1
      if ($1 == "URIs:") uris = $2
      if ($1 == "Suites:") suites = " " substr($0, index($0, ":") + 1) " "
      if (deb && uris != "" && index(suites, " " suite " ")) { print uris; exit }
    }' "${bestanden[@]}"
}
spiegel=${SPIEGEL:-$(bron bookworm)}
beveiliging=${SPIEGEL_BEVEILIGING:-$(bron bookworm-security)}
[ -n "$spiegel" ] || { echo "pakket-testen.sh: geen bron voor bookworm in de apt-bronnen; zet SPIEGEL" >&2; exit 2; }

cmake -S . -B "$bouwmap" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRR_BENCHMARKS=OFF
cmake --build "$bouwmap" -j"$(nproc)"
(cd "$bouwmap" && rm -f ratingrapportage_*.deb && cpack -G DEB)
pakket=$(ls "$bouwmap"/ratingrapportage_*.deb)

desktop-file-validate packaging/org.example.ratingrapportage.desktop
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$bouwmap"/org.example.ratingrapportage.metainfo.xml
fi

stam=$(mktemp -d /tmp/rr-debian.XXXXXX)
chmod 755 "$stam" # apt downloads there as _apt
opruimen() {
  for m in "$stam/proc" "$stam/dev/shm"; do
    if mountpoint -q "$m"; then umount "$m"; fi
  done
  # Only once nothing is mounted inside: rm must never reach the host's /proc.
  if ! grep -q " $stam/" /proc/mounts; then rm -rf --one-file-system "$stam"; fi
}
trap opruimen EXIT

debootstrap --variant=minbase bookworm "$stam" "$spiegel"
cat > "$stam/etc/apt/sources.list" <<LIJST
deb $spiegel bookworm main
deb $spiegel bookworm-updates main
LIJST
[ -z "$beveiliging" ] || echo "deb $beveiliging bookworm-security main" >> "$stam/etc/apt/sources.list"
cp /etc/resolv.conf "$stam/etc/resolv.conf"
mount -t proc proc "$stam/proc"
mount -t tmpfs shm "$stam/dev/shm"
cp "$pakket" "$stam/root/"

chroot "$stam" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c '
cd /root
apt-get update -q
apt-get install -y -q ./ratingrapportage_*.deb
echo "== pakket"
dpkg-deb -f ratingrapportage_*.deb Package Version Installed-Size Depends
ls -l ratingrapportage_*.deb
dpkg -L ratingrapportage

fout() { echo "FOUT: $*" >&2; exit 1; }
# Not linked: the program loads libcurl.so.4 at the first download, so only
# the Depends of the package bring it.
ldconfig -p | grep "libcurl\.so\.4 " >/dev/null || fout "libcurl.so.4 ontbreekt: de download van stap 2 kan niet"
# The program must keep running until timeout stops it (124), and must have
# made its working folders in the folder it was started from.
controleer() { # rc, map
  [ "$1" -eq 124 ] || fout "ratingrapportage stopte met $1"
  [ -d "$2/LIJSTEN" ] || fout "geen LIJSTEN in $2"
  [ -d "$2/DATA" ] || fout "geen DATA in $2"
  ls -la "$2"
}

echo "== offscreen, vanuit een lege map"
mkdir /tmp/leeg
rc=0; (cd /tmp/leeg && QT_QPA_PLATFORM=offscreen timeout 5 ratingrapportage) || rc=$?
controleer $rc /tmp/leeg

echo "== de Exec-regel van het menu-item, met een eigen thuismap"
mkdir /tmp/thuis
opdracht=$(sed -n "s/^Exec=//p" /usr/share/applications/org.example.ratingrapportage.desktop)
echo "$opdracht"
rc=0; (cd / && HOME=/tmp/thuis QT_QPA_PLATFORM=offscreen timeout 5 sh -c "eval \"\$0\"" "$opdracht") || rc=$?
controleer $rc /tmp/thuis/Ratingrapportage

echo "== xcb onder Xvfb"
apt-get install -y -q --no-install-recommends xvfb xauth
mkdir /tmp/xcb
rc=0; (cd /tmp/xcb && QT_QPA_PLATFORM=xcb xvfb-run -a timeout 5 ratingrapportage) || rc=$?
controleer $rc /tmp/xcb
echo "== alles in orde"
'
