#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check must pass the app and catch every include that reaches up or across in a
# small tree built to break the rules: startup/ from theme/ and from a screen, another
# screen's file by path and by bare name.
set -u
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check-app-layers.sh
fixture=$here/../data/app_layers

"$check" "$here/../../app" || exit 1
if found=$("$check" "$fixture"); then
  echo "the check passed a tree that breaks the rules" >&2
  exit 1
fi
diff -u "$fixture/expected.txt" <(printf '%s\n' "$found")
