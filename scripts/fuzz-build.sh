#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one fuzz target (clang, libFuzzer, ASan, UBSan), installing what it needs first:
#   scripts/fuzz-build.sh BUILD_DIR TARGET [DEBIAN_PACKAGE...]
# Used by the fuzz-*.sh scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$1"
target="$2"
shift 2

missing=()
for p in clang libclang-rt-14-dev "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run as root or install them with apt-get." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build_dir" -j1 --target "$target"
