#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes inside the app library point down: startup/ builds everything and
# nothing includes it back; theme/, controls/ and context/ stay below the screens; a screen's
# folder under features/ includes its own files and the shared folders, never another
# screen's. Bare header names count too (the library puts every header folder on the include
# path). Prints one line per include that breaks this and exits with 1 when there is any.
#
# Usage: check-app-layers.sh [APP_DIR]   (default: the repository's app/)
set -euo pipefail

app=${1:-"$(dirname "$0")/../app"}
app=$(cd "$app" && pwd)

# What each folder may include besides itself, bottom to top. A folder not named here is held
# to a screen's rules, and no screen may include it until it is added as a shared folder.
declare -A allowed=(
  [root]=""
  [theme]="root"
  [controls]="root theme"
  [platform]="root"
  [context]="root theme controls"
  [category_choices]="root theme controls context"
  [ledger_actions]="root theme controls context category_choices"
  [shell]="root theme controls platform context category_choices ledger_actions features"
  [startup]="*"
)
shared="root theme controls platform context category_choices ledger_actions"

# The folder a file belongs to: features/<name> for a screen's files.
area_of() {
  local rel=${1#"$app"/}
  case $rel in
    */*) ;;
    *) echo root; return ;;
  esac
  local top=${rel%%/*}
  if [ "$top" = features ]; then
    local rest=${rel#features/}
    echo "features/${rest%%/*}"
  else
    echo "$top"
  fi
}

# Headers by bare name: the library's build puts every header folder on the include path.
declare -A by_name=()
while IFS= read -r h; do
  by_name[$(basename "$h")]+="$h "
done < <(find "$app" -name '*.h' | sort)

resolve() { # file include -> path, or nothing for a header outside the app
  local dir inc=$2
  dir=$(dirname "$1")
  if [ -f "$dir/$inc" ]; then realpath -m "$dir/$inc"; return; fi
  if [ -f "$app/$inc" ]; then realpath -m "$app/$inc"; return; fi
  case $inc in
    */*) return ;;
  esac
  local found=${by_name[$inc]:-}
  [ -n "$found" ] && echo "${found%% *}"
  return 0
}

may_include() { # from to
  local from=$1 to=$2
  [ "$from" = "$to" ] && return 0
  local list
  if [[ $from == features/* ]]; then
    list=$shared
  else
    list=${allowed[$from]-$shared}
  fi
  [ "$list" = "*" ] && return 0
  local a
  for a in $list; do
    [ "$a" = "$to" ] && return 0
    [ "$a" = features ] && [[ $to == features/* ]] && return 0
  done
  return 1
}

status=0
while IFS= read -r file; do
  from=$(area_of "$file")
  while IFS= read -r inc; do
    target=$(resolve "$file" "$inc")
    [ -n "$target" ] || continue
    to=$(area_of "$target")
    if ! may_include "$from" "$to"; then
      echo "${file#"$app"/}: includes ${target#"$app"/} ($from may not reach into $to)"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$app" \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
