#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the HTTPS test server beside the test programs, for the
# Windows build's tests under Wine (which cannot wait for a Linux program):
# a certificate made for this run, the server on 127.0.0.1, its ports in
# <map>/poorten for Testserver to read.
#   testserver.sh start|stop <map>
set -euo pipefail
map="$2"
case "$1" in
  start)
    rm -rf "$map"
    mkdir -p "$map/www"
    # Also as a DNS name: with a CA file of its own, curl's Schannel check
    # compares the host with the certificate's DNS names only.
    openssl req -x509 -nodes -days 2 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -subj /CN=127.0.0.1 \
      -addext subjectAltName=IP:127.0.0.1,DNS:127.0.0.1 -keyout "$map/key.pem" -out "$map/cert.pem" 2> /dev/null
    python3 "$(dirname "$0")/httpsserver.py" --map "$map/www" --cert "$map/cert.pem" --key "$map/key.pem" \
      --log "$map/verzoeken.log" < /dev/null > "$map/poorten" 2> "$map/server.log" &
    echo $! > "$map/pid"
    for _ in $(seq 100); do
      [ -s "$map/poorten" ] && exit 0
      sleep 0.1
    done
    echo "de testserver is niet gestart:" >&2
    cat "$map/server.log" >&2
    exit 1
    ;;
  stop)
    kill "$(cat "$map/pid")" 2> /dev/null || true
    ;;
esac
