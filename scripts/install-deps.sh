#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages of scripts/debian-packages.txt. Idempotent:
# packages already present are not fetched again, and apt runs only when
# something is missing.
set -euo pipefail

# The one list of packages, shared with CMake's check of the QML modules (first field: the package).
PACKAGES=()
while read -r package _; do
  case "$package" in ''|'#'*) continue ;; esac
  PACKAGES+=("$package")
done < "$(dirname "$0")/debian-packages.txt"

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root (or install them with apt-get) and try again." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
