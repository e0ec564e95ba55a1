#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets under fuzz/ with the fuzz preset ("build"), or
# runs one of them on its seed corpus for a number of seconds ("run").
# New inputs go to build-fuzz/corpus/<target>, findings to build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  build)
    cmake --preset fuzz
    cmake --build --preset fuzz -j"$(nproc)"
    ;;
  run)
    doel=${2:?"gebruik: $0 run <target> [seconden]"}
    seconden=${3:-600}
    mkdir -p "build-fuzz/corpus/$doel" "build-fuzz/artifacts/$doel"
    opties=(-max_total_time="$seconden" -timeout=10 -artifact_prefix="build-fuzz/artifacts/$doel/")
    [ -f "fuzz/$doel.dict" ] && opties+=(-dict="fuzz/$doel.dict")
    # The sample tournament seeds the readers of pages and lists as well.
    zaad=()
    [ -d "fuzz/corpus/$doel" ] && zaad+=("fuzz/corpus/$doel")
    case "$doel" in
      fuzz_uitslagenlezer | fuzz_menupagina) zaad+=(examples/webpaginas) ;;
      fuzz_ratinglijst | fuzz_lijstzoeker) zaad+=(examples/LIJSTEN) ;;
    esac
    UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/fuzz/$doel" "${opties[@]}" "build-fuzz/corpus/$doel" "${zaad[@]}"
    ;;
  *)
    echo "gebruik: $0 build | run <target> [seconden]" >&2
    exit 2
    ;;
esac
