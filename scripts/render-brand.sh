#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the brand drawings in assets/brand to the PNGs the program ships. Needs
# rsvg-convert (Debian librsvg2-bin). The logo's lettering uses the bundled Sora, so
# fontconfig is pointed at assets/fonts for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
conf_dir=$(mktemp -d)
trap 'rm -rf "$conf_dir"' EXIT
cat > "$conf_dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$PWD/assets/fonts</dir>
  <cachedir>$conf_dir/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$conf_dir/fonts.conf"
rsvg-convert -w 256 -h 256 assets/brand/kovani-tile.svg -o assets/brand/kovani-tile.png
rsvg-convert -w 360 -h 72 assets/brand/morvel-labs.svg -o assets/brand/morvel-labs.png
