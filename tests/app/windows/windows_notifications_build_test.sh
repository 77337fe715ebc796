#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows notification code (the shell's notification area) with the mingw-w64 C++
# compiler and links it with a small driver into a Windows program, so that a mistake in the
# Win32 code shows on Linux. The program cannot run here: this proves only that it builds.
#
# Usage: windows_notifications_build_test.sh SOURCE_DIR
set -euo pipefail
src=$1
cxx=$(command -v x86_64-w64-mingw32-g++ || true)
if [ -z "$cxx" ]; then
  echo "x86_64-w64-mingw32-g++ is missing (Debian package g++-mingw-w64-x86-64-win32)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-std=c++20 -Wall -Wextra -Werror -I"$src/app/platform" -I"$src/app/platform/windows")
"$cxx" "${flags[@]}" -c "$src/app/platform/windows/shell_notification_area.cpp" -o "$work/area.o"
"$cxx" "${flags[@]}" -c "$src/tests/app/windows/shell_notification_driver.cpp" -o "$work/driver.o"
"$cxx" "$work/area.o" "$work/driver.o" -static -lshell32 -luser32 -o "$work/notify.exe"
# A Windows program for x86-64: "MZ" at the start, machine 0x8664 in the PE header.
[ "$(head -c 2 "$work/notify.exe")" = MZ ] || { echo "not a Windows program" >&2; exit 1; }
pe=$(od -An -tu4 -j60 -N4 "$work/notify.exe" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$work/notify.exe" | tr -d ' ')
[ "$machine" = 8664 ] || { echo "machine type $machine, expected 8664 (x86-64)" >&2; exit 1; }
