#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the first sync of a large ledger against a local kovani-server, for each size
# (default 10000 and 100000 transactions): a data folder restored from a shuffled backup
# pushes everything (`kovani-cli sync`), then a second, empty data folder signed in to the
# same account pulls everything. Prints the wall time of each, client and service together,
# and the service's CPU time.
#
#   scripts/sync-time.sh [SIZE...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000)
cmake --build "$build_dir" -j 2 --target kovani-server kovani-cli seed_ledger >/dev/null

. scripts/lib/dev-server.sh
start_dev_server

# The service's CPU time so far, in milliseconds.
server_cpu() { awk '{print ($14 + $15) * 1000 / '"$(getconf CLK_TCK)"'}' "/proc/$server_pid/stat"; }
diff_ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", a - b }'; }
# Runs a command and prints its wall time in milliseconds.
timed() {
  local start end
  start=$(date +%s%3N)
  "$@" >/dev/null
  end=$(date +%s%3N)
  echo $((end - start))
}

printf '%-14s %14s %14s %14s %14s\n' "transactions" "push (wall)" "push (service)" "pull (wall)" "pull (service)"
for size in "${sizes[@]}"; do
  email="sync-$size@example.com"
  "$build_dir/bench/seed_ledger" --backup "$work/backup-$size.json" "$size" --shuffled
  mkdir -p "$work/a-$size" "$work/b-$size"
  register_account "$work/a-$size" "$email" "Sync"
  cli "$work/a-$size" restore "$work/backup-$size.json" >/dev/null
  cpu0=$(server_cpu)
  push=$(timed cli "$work/a-$size" sync --session-file)
  cpu1=$(server_cpu)
  printf 'password1\n' | cli "$work/b-$size" account login --email "$email" --password-stdin --session-file >/dev/null
  cpu2=$(server_cpu)
  pull=$(timed cli "$work/b-$size" sync --session-file)
  cpu3=$(server_cpu)
  pulled=$(cli "$work/b-$size" tx list --json | python3 -c 'import json,sys; print(len(json.load(sys.stdin)))')
  [ "$pulled" = "$size" ] || echo "warning: the second folder holds $pulled transactions, not $size" >&2
  printf '%-14s %11s ms %11s ms %11s ms %11s ms\n' "$size" "$push" "$(diff_ms "$cpu1" "$cpu0")" \
    "$pull" "$(diff_ms "$cpu3" "$cpu2")"
done
