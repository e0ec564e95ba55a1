# SPDX-FileCopyrightText: 2026 The DORVAK-RATINGRAPPORTAGE developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the set-up scripts: installeer PAKKET... installs with apt-get
# (through sudo when not root) those Debian packages that are missing.
installeer() {
  local ontbrekend=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || ontbrekend+=("$p")
  done
  [ ${#ontbrekend[@]} -eq 0 ] && return
  local als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${ontbrekend[@]}"
}
