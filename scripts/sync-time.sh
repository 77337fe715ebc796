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

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$build_dir/server/kovani-server" --dev --listen "127.0.0.1:$port" --db "$work/server.db" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done

cli() {
  local dir=$1; shift
  KOVANI_DATA_DIR="$dir" KOVANI_API_BASE="http://127.0.0.1:$port/api/v1" "$build_dir/cli/kovani-cli" "$@"
}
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
  code=$(printf 'password1\n' | cli "$work/a-$size" account register --email "$email" --name "Sync" \
    --password-stdin --session-file | sed -n 's/^Development code: //p')
  cli "$work/a-$size" account verify --email "$email" --code "$code" --session-file >/dev/null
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
