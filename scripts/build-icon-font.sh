#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two static icon fonts the app draws its icons with (ligatures such as
# "space_dashboard") from the variable Material Symbols Rounded font of the npm package
# material-symbols:
#   assets/fonts/MaterialSymbolsRounded-Regular.ttf  FILL=0 wght=400 GRAD=0 opsz=24
#   assets/fonts/MaterialSymbolsRounded-Filled.ttf   FILL=1 wght=400 GRAD=0 opsz=24
# Qt cannot pick variable axes, and two fonts of one family and style collide in
# QFontDatabase, so the filled one is renamed to the family "Material Symbols Rounded Filled".
# Needs npm and Debian's python3-fonttools and python3-brotli (installed here when run as
# root and missing) and runs with /usr/bin/python3. The output is byte-for-byte reproducible.
set -euo pipefail
cd "$(dirname "$0")/.."

pkg_version=0.47.5
pkg_integrity='sha512-bry9rHVqF7HewbSK9Yb77obFoDvQsEot8IrW9+F179iEkcg7P/zYv2zuwBRU1oFkA5Ez0MpDAintffdtqL70Eg=='
python=/usr/bin/python3

missing=()
for deb in python3-fonttools python3-brotli; do
    dpkg-query -W -f='${Status}' "$deb" 2>/dev/null | grep -q 'install ok installed' || missing+=("$deb")
done
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "missing Debian packages: ${missing[*]} (run as root or install them)" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tarball=$(cd "$work" && npm pack --silent "material-symbols@$pkg_version")
got=$("$python" -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$work/$tarball")
if [[ $got != "$pkg_integrity" ]]; then
    echo "material-symbols@$pkg_version: integrity $got, expected $pkg_integrity" >&2
    exit 1
fi
tar -xzf "$work/$tarball" -C "$work"

cp "$work/package/LICENSE" assets/fonts/MaterialSymbols-LICENSE.txt

"$python" - "$work/package/material-symbols-rounded.woff2" assets/fonts <<'PY'
import sys
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

source, out_dir = sys.argv[1], sys.argv[2]
# Icons the app uses; each must be reached by a ligature in both fonts.
check = ["space_dashboard", "receipt_long", "cloud_done", "cloud_off", "sync_problem",
         "fingerprint", "mail", "lock", "visibility", "visibility_off", "arrow_back", "help",
         "lightbulb", "content_copy", "open_in_new", "check_circle", "flag",
         "account_balance_wallet", "cloud_sync", "shield_person", "chevron_right", "remove",
         "add", "undo", "savings", "sms", "settings", "pie_chart", "bar_chart", "error",
         "warning", "info", "check", "person", "close", "expand_more"]


def ligatures(font):
    """Maps each ligature's input (glyph names) to its output glyph."""
    out = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for sub in lookup.SubTable:
            if sub.LookupType == 7:
                sub = sub.ExtSubTable
            if getattr(sub, "LookupType", None) != 4:
                continue
            for first, ligs in sub.ligatures.items():
                for lig in ligs:
                    out[tuple([first] + lig.Component)] = lig.LigGlyph
    return out


def set_family(font, family, postscript):
    names = font["name"]
    for rec in list(names.names):
        if rec.nameID in (1, 16):
            names.setName(family, rec.nameID, rec.platformID, rec.platEncID, rec.langID)
        elif rec.nameID == 4:
            names.setName(family + " Regular", 4, rec.platformID, rec.platEncID, rec.langID)
        elif rec.nameID == 6:
            names.setName(postscript, 6, rec.platformID, rec.platEncID, rec.langID)
        elif rec.nameID == 3:
            version = rec.toUnicode().split(";")[:2]
            names.setName(";".join(version + [postscript]), 3,
                          rec.platformID, rec.platEncID, rec.langID)
    # Typographic family, written for the Windows platform (English) alongside ID 1.
    names.setName(family, 16, 3, 1, 0x409)
    names.setName("Regular", 17, 3, 1, 0x409)


for fill, style, family, postscript in (
        (0, "Regular", None, None),
        (1, "Filled", "Material Symbols Rounded Filled", "MaterialSymbolsRoundedFilled-Regular")):
    font = TTFont(source)
    font.flavor = None
    static = instancer.instantiateVariableFont(
        font, {"FILL": fill, "wght": 400, "GRAD": 0, "opsz": 24})
    static.flavor = None
    if family:
        set_family(static, family, postscript)
    # Keep the source's timestamp so that the output does not change from run to run.
    static.recalcTimestamp = False
    path = f"{out_dir}/MaterialSymbolsRounded-{style}.ttf"
    static.save(path)
    static = TTFont(path)

    cmap = static.getBestCmap()
    ligs = ligatures(static)
    missing = [name for name in check if tuple(cmap[ord(c)] for c in name) not in ligs]
    if missing:
        sys.exit(f"{path}: no ligature for {', '.join(missing)}")
    fam = static["name"].getDebugName(1)
    print(f"{path}: family '{fam}', {len(static.getGlyphOrder())} glyphs, "
          f"{len(ligs)} ligatures, all {len(check)} app icons found")
PY
