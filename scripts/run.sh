#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and starts the desktop app. Unless KOVANI_API_BASE points elsewhere, the app talks to
# a local account service in development mode (codes are shown in the app instead of mailed):
# one already listening on 127.0.0.1:8787 is used as it is, otherwise one is started here, with
# its database in the user's data folder, and stopped again when the app closes.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}

cmake --build "$build_dir" -j "${JOBS:-2}" --target kovani kovani-server

# The polkit action behind "Lock Kovani" and biometric sign-in asks the user for their own
# password; polkit reads actions only from the system folder, which needs root.
if [ "$(id -u)" = 0 ] && [ -d /usr/share/polkit-1/actions ]; then
  for policy in "$build_dir"/packaging/*.policy; do
    [ -f "$policy" ] && install -m 0644 "$policy" /usr/share/polkit-1/actions/
  done
fi

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

listening() { (exec 3<>"/dev/tcp/$1/$2") 2>/dev/null; }

if [ -z "${KOVANI_API_BASE:-}" ]; then
  host=127.0.0.1
  port=8787
  if listening "$host" "$port"; then
    echo "Using the account service already listening on $host:$port."
  else
    log_dir="${XDG_STATE_HOME:-$HOME/.local/state}/kovani"
    mkdir -p "$log_dir"
    log="$log_dir/server.log"
    "$build_dir/server/kovani-server" --dev --listen "$host:$port" >>"$log" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
      listening "$host" "$port" && break
      if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "The account service did not start; see $log" >&2
        tail -n 20 "$log" >&2 || true
        exit 1
      fi
      sleep 0.1
    done
    listening "$host" "$port" || { echo "The account service is not answering on $host:$port; see $log" >&2; exit 1; }
    echo "Started the account service in development mode on http://$host:$port (log: $log)."
  fi
  export KOVANI_API_BASE="http://$host:$port/api/v1"
fi

# Without a display there is nothing to show the window on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY/WAYLAND_DISPLAY unset). Run this on a desktop, or under xvfb-run." >&2
  exit 1
fi

# The launcher entry and the kovani:// link handler follow this build.
BUILD_DIR="$build_dir" bash scripts/register-desktop.sh || echo "Could not register kovani:// links with the desktop." >&2

"$build_dir/host/kovani" "$@"
