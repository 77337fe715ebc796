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
  [charts]="root theme controls"
  [explorer]="root theme controls charts context"
  [context]="root theme controls"
  [category_choices]="root theme controls context"
  [ledger_actions]="root theme controls context category_choices"
  [shell]="root theme controls platform context category_choices ledger_actions features"
  [startup]="*"
)
shared="root theme controls charts platform context category_choices ledger_actions explorer"

# The folder a file belongs to, in $area: features/<name> for a screen's files. (The helpers
# set variables rather than print, so that the loop below starts no process per include.)
area_of() {
  local rel=${1#"$app"/}
  case $rel in
    */*) ;;
    *) area=root; return ;;
  esac
  local top=${rel%%/*}
  if [ "$top" = features ]; then
    local rest=${rel#features/}
    area="features/${rest%%/*}"
  else
    area=$top
  fi
}

# Headers by bare name: the library's build puts every header folder on the include path.
declare -A by_name=()
while IFS= read -r h; do
  by_name[${h##*/}]+="$h "
done < <(find "$app" -name '*.h' | sort)

# "a/b/../c" -> "a/c", in $normal.
normalise() {
  local part out=() IFS=/
  for part in $1; do
    case $part in
      '' | .) ;;
      ..) [ ${#out[@]} -gt 0 ] && unset 'out[${#out[@]}-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  normal="/${out[*]}"
}

# The app file an include names, in $target; empty for a header outside the app.
resolve() {
  local dir=${1%/*} inc=$2
  target=
  if [ -f "$dir/$inc" ]; then
    normalise "$dir/$inc"
    target=$normal
  elif [ -f "$app/$inc" ]; then
    normalise "$app/$inc"
    target=$normal
  elif [[ $inc != */* ]]; then
    local found=${by_name[$inc]:-}
    target=${found%% *}
  fi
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
  area_of "$file"
  from=$area
  while IFS= read -r inc; do
    resolve "$file" "$inc"
    [ -n "$target" ] || continue
    area_of "$target"
    if ! may_include "$from" "$area"; then
      echo "${file#"$app"/}: includes ${target#"$app"/} ($from may not reach into $area)"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$app" \( -name '*.h' -o -name '*.cpp' \) | sort)
exit $status
