#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds, once, the libraries the Windows build links against into one
# prefix: Qt's qtbase, libzip and libcurl, each from Debian's own source
# package. A part that is in the prefix already is not built again. Windows has
# the Windows-1252 code page itself, so Qt's compatibility module is not needed.
#   voorvoegsel.sh [qtbase|libzip|curl ...]   (default: all three)
set -euo pipefail
bron="$(cd "$(dirname "$0")/../.." && pwd)"
prefix="${RR_MINGW_PREFIX:-/opt/ratingrapportage-mingw}"
werk="${RR_MINGW_WERK:-/var/tmp/ratingrapportage-mingw-bouw}"
export RR_MINGW_PREFIX="$prefix"
taken=$(( $(nproc) ))
mkdir -p "$prefix/share/ratingrapportage" "$werk"
# The prefix carries its own toolchain file, so that Qt's chained toolchain
# keeps working wherever the repository is later.
install -m 644 "$bron/cmake/mingw-w64.cmake" "$prefix/share/ratingrapportage/mingw-w64.cmake"
toolchain="$prefix/share/ratingrapportage/mingw-w64.cmake"

# A machine whose apt sources have no deb-src entry gets one for each deb
# entry of this Debian release, with the same mirrors and suites.
zorg_voor_bronnen() {
  local codenaam; codenaam="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  if grep -rqsE '^[[:space:]]*deb-src[[:space:]]|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local doel=/etc/apt/sources.list.d/ratingrapportage-bronnen
  shopt -s nullglob
  local deb822=(/etc/apt/sources.list.d/*.sources)
  if [ ${#deb822[@]} -gt 0 ]; then
    awk -v rel="$codenaam" 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && /(^|\n)Suites:[^\n]*/ && index($0, rel) {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
      "${deb822[@]}" > "$doel.sources"
  fi
  local lijsten=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  for l in "${lijsten[@]}"; do
    [ -f "$l" ] && sed -nE "s/^[[:space:]]*deb([[:space:]].*[[:space:]]$codenaam([-[:alnum:]]*)?[[:space:]].*)$/deb-src\1/p" "$l"
  done > "$doel.list"
  [ -s "$doel.list" ] || rm -f "$doel.list"
  [ -s "$doel.sources" ] || rm -f "$doel.sources"
  apt-get update
}

# Unpacks Debian's source package (with Debian's patches) under $werk and
# prints the folder.
bronpakket() { # naam
  local naam="$1"
  local map
  map="$(find "$werk/bron-$naam" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n1 || true)"
  if [ -z "$map" ]; then
    rm -rf "$werk/bron-$naam"; mkdir -p "$werk/bron-$naam"
    (cd "$werk/bron-$naam" && apt-get source -qq "$naam" >&2) \
      || { echo "de bron van $naam is niet te krijgen" >&2; exit 1; }
    map="$(find "$werk/bron-$naam" -mindepth 1 -maxdepth 1 -type d | head -n1)"
  fi
  echo "$map"
}

# A build cut off halfway (Qt's takes most of an hour) goes on where it
# stopped: the folder is configured again, never emptied.
cmake_kruis() { # bronmap bouwmap cmake-opties...
  local b="$1" m="$2"; shift 2
  cmake -S "$b" -B "$m" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON "$@"
  cmake --build "$m" -j"$taken"
  cmake --install "$m"
}

bouw_qtbase() {
  local b; b="$(bronpakket qt6-base)"
  # Only what the program uses: Core, Gui, Widgets, Test, the Windows and
  # offscreen platforms, the Windows styles, PNG and ICO. Direct2D stays: in
  # Qt 6.4 the DirectWrite fonts of the Windows platform plugin come with it.
  cmake_kruis "$b" "$werk/qtbase" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DINPUT_openssl=no \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_pdf=OFF \
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF \
    -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_sessionmanager=OFF \
    -DFEATURE_system_zlib=ON
}

bouw_libzip() {
  local b; b="$(bronpakket libzip)"
  cmake_kruis "$b" "$werk/libzip" \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

bouw_curl() {
  local b; b="$(bronpakket curl)"
  # HTTPS through Windows' own TLS (Schannel) and certificate store.
  cmake_kruis "$b" "$werk/curl" \
    -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_MBEDTLS=OFF -DCURL_USE_GNUTLS=OFF \
    -DCURL_USE_WOLFSSL=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_NGHTTP2=OFF -DUSE_LIBIDN2=OFF \
    -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_ZLIB=ON -DHTTP_ONLY=ON -DCURL_DISABLE_LDAP=ON \
    -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF -DENABLE_UNIX_SOCKETS=OFF
}

onderdelen=("$@")
[ ${#onderdelen[@]} -eq 0 ] && onderdelen=(qtbase libzip curl)
zorg_voor_bronnen
for o in "${onderdelen[@]}"; do
  stempel="$prefix/share/ratingrapportage/gebouwd-$o"
  if [ -f "$stempel" ]; then
    echo "== $o: al in $prefix"
    continue
  fi
  begin=$SECONDS
  "bouw_$o"
  date -u +%FT%TZ > "$stempel"
  echo "== $o: gebouwd in $(( (SECONDS - begin) / 60 )) min $(( (SECONDS - begin) % 60 )) s"
done
# Qt's Dutch translation, from Debian's qt6-translations-l10n, where the
# prefix's Qt looks for it: the tests under Wine load it, the deploy copies it.
install -D -m 644 /usr/share/qt6/translations/qtbase_nl.qm "$prefix/translations/qtbase_nl.qm"
