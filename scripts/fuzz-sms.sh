#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the bank message parser with libFuzzer for a while (default 60 seconds):
#   scripts/fuzz-sms.sh [SECONDS] [BUILD_DIR]
# Starts from the regression corpus in tests/data/sms_corpus; new inputs land in
# BUILD_DIR/corpus, crashes in BUILD_DIR/crashes. Copy a crash that was fixed into the
# regression corpus so that the tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build_dir="${2:-build-fuzz}"

bash scripts/fuzz-build.sh "$build_dir" sms_parser_fuzz
mkdir -p "$build_dir/corpus" "$build_dir/crashes"
"$build_dir/sms_parser_fuzz" "$build_dir/corpus" tests/data/sms_corpus \
  -max_total_time="$seconds" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build_dir/crashes/"
