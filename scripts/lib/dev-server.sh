# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the measurement scripts: a throwaway kovani-server in development mode on a free
# loopback port, and data folders signed in to it through kovani-cli. Source it after setting
# build_dir; it sets work (a temporary folder removed on exit), port and server_pid.

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the service with its database and log in the temporary folder, and waits until it listens.
start_dev_server() {
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  "$build_dir/server/kovani-server" --dev --listen "127.0.0.1:$port" --db "$work/server.db" >"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
}

stop_dev_server() {
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}

# kovani-cli on a data folder, talking to the service: cli DIR ARGS...
cli() {
  local dir=$1
  shift
  KOVANI_DATA_DIR="$dir" KOVANI_API_BASE="http://127.0.0.1:$port/api/v1" "$build_dir/cli/kovani-cli" "$@"
}

# Registers EMAIL (password "password1") from data folder DIR and confirms it with the code the
# development service hands back; the session is kept in the folder's session file.
register_account() {
  local dir=$1 email=$2 name=$3
  local code
  code=$(printf 'password1\n' | cli "$dir" account register --email "$email" --name "$name" \
    --password-stdin --session-file | sed -n 's/^Development code: //p')
  cli "$dir" account verify --email "$email" --code "$code" --session-file >/dev/null
}
