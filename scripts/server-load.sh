#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds kovani-server and its load driver, then runs 200 simulated clients against a fresh
# development server on loopback and prints requests per second and p50/p99 latencies.
# Extra arguments go to the driver (--clients, --rounds, --records, --time-limit).
set -euo pipefail
cd "$(dirname "$0")/.."
make -s configure
cmake --build build -j 2 --target kovani-server-load
build/bench/load/kovani-server-load "$@"
