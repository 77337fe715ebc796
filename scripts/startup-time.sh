#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how long `kovani` takes from being started to its first frame, and to the first
# frame that shows the screen the user came for (the stored session has been read), for four
# data folders: signed out and signed in, each with an empty ledger and with 100,000
# transactions (and signed in with the 100,000 stored in random order, as a restored backup
# of another program may hold them). Prints the median of RUNS starts (default 7) for each,
# and the median peak resident memory (when /usr/bin/time is there).
#
#   scripts/startup-time.sh [RUNS]        offscreen, software renderer (any machine)
#   STARTUP_DISPLAY=xvfb scripts/startup-time.sh   a real X server (xvfb-run, Mesa)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build_dir=${BUILD_DIR:-build}
cmake --build "$build_dir" -j 2 --target kovani kovani-server kovani-cli seed_ledger >/dev/null

. scripts/lib/dev-server.sh
start_dev_server

mkdir -p "$work/out-empty" "$work/out-100k" "$work/in-empty" "$work/in-100k" "$work/in-shuffled"
"$build_dir/bench/seed_ledger" "$work/out-100k" 100000
register_account "$work/in-empty" empty@example.com "Start Up"
register_account "$work/in-100k" large@example.com "Start Up"
register_account "$work/in-shuffled" shuffled@example.com "Start Up"
"$build_dir/bench/seed_ledger" "$work/in-empty" 0
"$build_dir/bench/seed_ledger" "$work/in-100k" 100000
"$build_dir/bench/seed_ledger" "$work/in-shuffled" 100000 --shuffled
stop_dev_server

launch=()
if [ "${STARTUP_DISPLAY:-}" = xvfb ]; then
  launch=(xvfb-run -a -s "-screen 0 1920x1080x24")
else
  export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
fi

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure=()
[ -x /usr/bin/time ] && measure=(/usr/bin/time -f '%M' -o "$work/rss")

printf '%-32s %12s %12s %12s\n' "data folder" "first frame" "ready" "peak memory"
for case in out-empty out-100k in-empty in-100k in-shuffled; do
  firsts=() readies=() peaks=()
  for _ in $(seq 1 "$runs"); do
    start=$(date +%s%3N)
    output=$(KOVANI_DATA_DIR="$work/$case" KOVANI_SESSION_STORE=file KOVANI_REPORT_FIRST_FRAME=1 \
      KOVANI_API_BASE=http://127.0.0.1:9/api/v1 "${measure[@]}" "${launch[@]}" "$build_dir/host/kovani" 2>/dev/null)
    first=$(sed -n 's/^first-frame-epoch-ms //p' <<<"$output")
    ready=$(sed -n 's/^ready-frame-epoch-ms //p' <<<"$output")
    firsts+=($((first - start)))
    readies+=($((ready - start)))
    [ ${#measure[@]} -eq 0 ] || peaks+=($(($(tail -n 1 "$work/rss") / 1024)))
  done
  label=$case
  case $case in
    out-empty) label="signed out, empty ledger";;
    out-100k) label="signed out, 100k";;
    in-empty) label="signed in (shell), empty";;
    in-100k) label="signed in (shell), 100k";;
    in-shuffled) label="signed in (shell), 100k random";;
  esac
  peak="-"
  [ ${#peaks[@]} -eq 0 ] || peak="$(printf '%s\n' "${peaks[@]}" | median) MiB"
  printf '%-32s %9s ms %9s ms %12s\n' "$label" \
    "$(printf '%s\n' "${firsts[@]}" | median)" "$(printf '%s\n' "${readies[@]}" | median)" "$peak"
done
