#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the brand drawings in assets/brand to the PNGs the program ships:
#   assets/brand/kovani-tile.png, assets/brand/morvel-labs.png   (PDF report)
#   assets/images/kovani-mark.png       the product mark, 256x256
#   assets/images/kovani-icon.png       the app icon, 256x256 (the same tile)
#   assets/images/morvel-labs.png       the maker's logo for light backgrounds, 360x72
#   assets/images/morvel-labs-dark.png  the maker's logo for dark backgrounds, 360x72
#   host/windows/kovani.ico             the Windows program icon: the tile at 16 to 256 px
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

# The Windows icon: one 32-bit PNG image per size in an ICO container (Windows reads PNG
# entries of every size since Vista); the little-endian header fields are written byte by byte.
put_bytes() { local b; for b in "$@"; do printf "\\$(printf '%03o' "$b")"; done; }
le16() { put_bytes $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { put_bytes $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
icon_sizes=(16 24 32 48 64 128 256)
icon_dir=$(mktemp -d)
for size in "${icon_sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" assets/brand/kovani-tile.svg -o "$icon_dir/$size.png"
done
{
  le16 0; le16 1; le16 ${#icon_sizes[@]}
  offset=$((6 + 16 * ${#icon_sizes[@]}))
  for size in "${icon_sizes[@]}"; do
    bytes=$(stat -c %s "$icon_dir/$size.png")
    # A width and height of 256 are written as 0.
    put_bytes $((size & 255)) $((size & 255)) 0 0; le16 1; le16 32; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  for size in "${icon_sizes[@]}"; do
    cat "$icon_dir/$size.png"
  done
} > host/windows/kovani.ico
rm -rf "$icon_dir"
