#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the account service's request framing with libFuzzer for a while (default 180 seconds):
#   scripts/fuzz-server.sh [SECONDS] [BUILD_DIR]
# Each input is framed whole and in pieces; both readings must agree and keep the reader's
# promises, under ASan and UBSan. Starts from the regression corpus in tests/server/http_corpus;
# new inputs land in BUILD_DIR/http-corpus, crashes in BUILD_DIR/http-crashes. Copy a crash
# that was fixed into the regression corpus so that the server tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
build_dir="${2:-build-fuzz}"

bash scripts/fuzz-build.sh "$build_dir" http_front_fuzz libboost-dev
mkdir -p "$build_dir/http-corpus" "$build_dir/http-crashes"
"$build_dir/http_front_fuzz" "$build_dir/http-corpus" tests/server/http_corpus \
  -max_total_time="$seconds" -max_len=20000 -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build_dir/http-crashes/"
