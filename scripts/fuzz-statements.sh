#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the statement readers (OFX, QIF, CSV) with libFuzzer for a while (default 60 s):
#   scripts/fuzz-statements.sh [SECONDS] [BUILD_DIR]
# Starts from the statement files in tests/data/statements; new inputs land in
# BUILD_DIR/statement-corpus, crashes in BUILD_DIR/statement-crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build_dir="${2:-build-fuzz}"

bash scripts/fuzz-build.sh "$build_dir" statement_reader_fuzz
mkdir -p "$build_dir/statement-corpus" "$build_dir/statement-crashes"
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
find tests/data/statements -type f ! -name '*.md' -exec cp {} "$seeds/" \;
"$build_dir/statement_reader_fuzz" "$build_dir/statement-corpus" "$seeds" \
  -max_total_time="$seconds" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build_dir/statement-crashes/"
