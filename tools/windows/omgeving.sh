# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows scripts: where the cross-built libraries and MinGW's
# runtime DLLs are, and a Wine that asks nothing and touches no desktop.
prefix="${RR_MINGW_PREFIX:-/opt/ratingrapportage-mingw}"
export RR_MINGW_PREFIX="$prefix"
# The folders the program's DLLs come from: the prefix, GCC's runtime
# (libstdc++, libgcc_s) and MinGW's (winpthread, zlib).
dllmappen=(
  "$prefix/bin"
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  /usr/x86_64-w64-mingw32/lib
)
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko download prompts, and no menu entries on the Linux desktop.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"

# A Linux path as Wine's drive Z: sees it.
winpad() {
  local p="$1"
  p="${p//\//\\}"
  echo "Z:$p"
}
