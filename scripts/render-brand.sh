#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the brand drawings in assets/brand to the PNGs the program ships:
#   assets/brand/kovani-tile.png, assets/brand/morvel-labs.png   (PDF report)
#   assets/images/kovani-mark.png       the product mark, 256x256
#   assets/images/kovani-icon.png       the app icon, 256x256 (the same tile)
#   assets/images/morvel-labs.png       the maker's logo for light backgrounds, 360x72
#   assets/images/morvel-labs-dark.png  the maker's logo for dark backgrounds, 360x72
# Needs rsvg-convert (Debian librsvg2-bin, installed here when run as root and missing).
# The logo's lettering uses the bundled Sora, so fontconfig is pointed at assets/fonts for
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "rsvg-convert is missing: install librsvg2-bin" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq librsvg2-bin
fi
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

mkdir -p assets/images
rsvg-convert -w 256 -h 256 assets/brand/kovani-tile.svg -o assets/images/kovani-mark.png
rsvg-convert -w 256 -h 256 assets/brand/kovani-tile.svg -o assets/images/kovani-icon.png
rsvg-convert -w 360 -h 72 assets/brand/morvel-labs.svg -o assets/images/morvel-labs.png
rsvg-convert -w 360 -h 72 assets/brand/morvel-labs-dark.svg -o assets/images/morvel-labs-dark.png
