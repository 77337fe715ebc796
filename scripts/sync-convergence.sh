#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sync convergence scenario for many seeds (default 500, from seed 1): three devices,
# random changes of every kind, lost answers, repeated requests and service restarts.
# Usage: scripts/sync-convergence.sh [SEEDS] [FIRST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
make -s configure
cmake --build build -j 2 --target kovani_sync_tests
KOVANI_CONVERGENCE_SEEDS="${1:-500}" KOVANI_CONVERGENCE_FIRST_SEED="${2:-1}" TZ=Europe/London \
  build/tests/kovani_sync_tests --gtest_filter='ConvergenceTest.DevicesAndTheServiceAgree*'
