#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Registers the built program with the desktop (Linux, this user only): a launcher entry with
# the Kovani icon, and the handler of kovani:// links, so that a link such as
# kovani://add?text=Rs%20250%20debited opens the running program's import sheet (or starts it).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
program="$(pwd)/$build_dir/host/kovani"
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
entry="$apps/kovani.desktop"
tmp=$(mktemp "$apps/.kovani.desktop.XXXXXX")
cat >"$tmp" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Kovani
GenericName=Expense tracker
Comment=Personal finance and expense tracker
Exec="$program" %u
Icon=$(pwd)/assets/images/kovani-icon.png
Terminal=false
Categories=Office;Finance;
MimeType=x-scheme-handler/kovani;
StartupWMClass=kovani
DESKTOP
mv "$tmp" "$entry"
if command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default kovani.desktop x-scheme-handler/kovani 2>/dev/null || true
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$apps" 2>/dev/null || true
fi
