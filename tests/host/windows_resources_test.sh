#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows program's resource script with the mingw-w64 resource compiler, so a
# broken script, icon or manifest is caught on Linux, then reads the compiled resources back:
# icon group 101 with its seven sizes, the version strings and the manifest's settings.
#
# Usage: windows_resources_test.sh RC_FILE
set -euo pipefail
rc=$1
windres=$(command -v x86_64-w64-mingw32-windres || true)
if [ -z "$windres" ]; then
  echo "x86_64-w64-mingw32-windres is missing (Debian package binutils-mingw-w64-x86-64)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The host's C preprocessor: the script includes no Windows headers.
"$windres" --preprocessor=cpp -i "$rc" -O coff -o "$work/kovani.o"
"$windres" --preprocessor=cpp -i "$rc" -O res -o "$work/kovani.res"
"$windres" -i "$work/kovani.res" -O rc -o "$work/dump.rc"

failures=0
expect() { # pattern, what it shows
  if ! grep -q -- "$1" "$work/dump.rc"; then
    echo "missing: $2" >&2
    failures=$((failures + 1))
  fi
}
expect '^101 14 /\* RT_GROUP_ICON' "icon group 101"
expect 'VALUE "ProductName", "Kovani"' "product name"
expect 'VALUE "CompanyName", "Morvel Labs"' "maker"
expect 'VALUE "OriginalFilename", "kovani.exe"' "file name"
expect 'VALUE "FileVersion", "[0-9]*\.[0-9]*\.[0-9]*+[0-9]*"' "file version"
expect '^1 24 /\* RT_MANIFEST' "manifest"
expect 'level=""asInvoker""' "runs as the invoking user"
expect 'PerMonitorV2' "per-monitor DPI awareness, version 2"
expect '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' "Windows 10 compatibility"
images=$(grep -c 'RT_ICON \*/' "$work/dump.rc" || true)
if [ "$images" -ne 7 ]; then
  echo "expected 7 icon images, found $images" >&2
  failures=$((failures + 1))
fi

# The icon file's directory: each entry's width byte (0 stands for 256), 32 bits per pixel.
ico=$(sed -n 's/^101 ICON "\(.*\)"$/\1/p' "$rc")
sizes=""
count=$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')
for ((i = 0; i < count; i++)); do
  width=$(od -An -tu1 -j$((6 + 16 * i)) -N1 "$ico" | tr -d ' ')
  bits=$(od -An -tu2 -j$((6 + 16 * i + 6)) -N2 "$ico" | tr -d ' ')
  [ "$width" = 0 ] && width=256
  [ "$bits" = 32 ] || { echo "icon $width px has $bits bits per pixel" >&2; failures=$((failures + 1)); }
  sizes="$sizes $width"
done
if [ "$sizes" != " 16 24 32 48 64 128 256" ]; then
  echo "icon sizes:$sizes" >&2
  failures=$((failures + 1))
fi
exit $((failures > 0))
