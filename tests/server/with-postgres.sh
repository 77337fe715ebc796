#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a throwaway PostgreSQL cluster on a free loopback port, with
# KOVANI_TEST_POSTGRES naming it. The cluster lives in a temporary folder and is removed after.
set -euo pipefail

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1 || true)
if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
  echo "PostgreSQL server binaries are missing (install the postgresql package)." >&2
  exit 1
fi

dir=$(mktemp -d /tmp/kovani-pg.XXXXXX)
chmod 755 "$dir"
as_owner() {
  # initdb refuses to run as root; the cluster then belongs to the postgres user.
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
if [ "$(id -u)" -eq 0 ]; then chown postgres "$dir"; fi

port=""
for candidate in $(shuf -i 20000-40000 -n 50); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port=$candidate; break; fi
done
[ -n "$port" ] || { echo "No free port for PostgreSQL." >&2; exit 1; }

cleanup() {
  as_owner "$pgbin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

as_owner "$pgbin/initdb" -D "$dir/data" -A trust -U kovani --no-sync >/dev/null
as_owner "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
  -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=300" start >/dev/null
as_owner "$pgbin/createdb" -h 127.0.0.1 -p "$port" -U kovani kovani_test

export KOVANI_TEST_POSTGRES="host=127.0.0.1 port=$port dbname=kovani_test user=kovani"
"$@"
