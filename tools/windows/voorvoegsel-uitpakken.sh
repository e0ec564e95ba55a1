#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the ready prefix of tools/windows/voorvoegsel.tar.xz in place on a
# machine that has none, so that the Windows build need not spend more than
# half an hour on the libraries. Only when the recipe it was built with
# (share/ratingrapportage/recept.sha256) is the voorvoegsel.sh of this tree:
# otherwise, or when a prefix is there already, nothing happens and
# voorvoegsel.sh builds what is missing, as always.
set -euo pipefail
hier="$(cd "$(dirname "$0")" && pwd)"
archief="$hier/voorvoegsel.tar.xz"
prefix="${RR_MINGW_PREFIX:-/opt/ratingrapportage-mingw}"
stempels="$prefix/share/ratingrapportage"

if [ -e "$stempels/gebouwd-qtbase" ] || [ -e "$stempels/gebouwd-libzip" ] || [ -e "$stempels/gebouwd-curl" ]; then
  echo "== voorvoegsel: $prefix is er al"
  exit 0
fi
recept="$(sha256sum "$hier/voorvoegsel.sh" | cut -d' ' -f1)"
gebouwd="$(tar -xJOf "$archief" opt/ratingrapportage-mingw/share/ratingrapportage/recept.sha256 | cut -d' ' -f1)"
if [ "$gebouwd" != "$recept" ]; then
  echo "== voorvoegsel: het archief is met een ander voorvoegsel.sh gebouwd; het wordt opnieuw gebouwd"
  exit 0
fi
mkdir -p "$prefix"
tar -C "$prefix" --strip-components=2 -xJf "$archief"
echo "== voorvoegsel: uitgepakt in $prefix"
