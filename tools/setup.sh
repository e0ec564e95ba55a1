#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then starts the program
# ("run") or runs every test, plain and under AddressSanitizer/UBSan ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

pakketten=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-5compat-dev
  libzip-dev libcurl4-openssl-dev ca-certificates
  fonts-dejavu-core fonts-liberation2
  python3 openssl libbenchmark-dev
  dpkg-dev file
)

installeer() {
  local ontbrekend=()
  for p in "${pakketten[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || ontbrekend+=("$p")
  done
  [ ${#ontbrekend[@]} -eq 0 ] && return
  local als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${ontbrekend[@]}"
}

bouw() { # map, extra cmake options...
  local map=$1; shift
  cmake -S . -B "$map" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$map" -j"$(nproc)"
}

test_in() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j"$(nproc)"
}

case "${1:-}" in
  run)
    installeer
    bouw build-release -DBUILD_TESTING=OFF -DRR_BENCHMARKS=OFF
    exec build-release/src/ui/ratingrapportage
    ;;
  test)
    installeer
    bouw build-test
    test_in build-test
    bouw build-asan -DRR_SANITIZE=ON -DRR_BENCHMARKS=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      test_in build-asan
    ;;
  *)
    echo "gebruik: $0 run | test" >&2
    exit 2
    ;;
esac
