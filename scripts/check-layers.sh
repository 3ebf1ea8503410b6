#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a room of src/ includes a header of a room above it, or when anything but the driver
# and the hosts' Exit ends the process. The rooms' order is the order of
# the add_subdirectory lines in src/CMakeLists.txt (a room with rooms of its own, such as outputs/,
# lists them in its CMakeLists.txt the same way): a room may include its own headers and those of
# the rooms before it, never of one after it.
set -euo pipefail
cd "$(dirname "$0")/../src"

rooms=()
add_rooms() { # $1: a folder below src ("" for src itself)
  local dir=$1 sub
  while read -r sub; do
    local room=${dir:+$dir/}$sub
    if grep -q '^add_subdirectory(' "$room/CMakeLists.txt"; then
      add_rooms "$room"
    else
      rooms+=("$room")
    fi
  done < <(sed -n 's/^add_subdirectory(\([^) ]*\))$/\1/p' "${dir:-.}/CMakeLists.txt")
}
add_rooms ""

rank_of() { # the rank of the room that holds path $1, or nothing
  local i
  for i in "${!rooms[@]}"; do
    case $1 in "${rooms[$i]}"/*) echo "$i"; return ;; esac
  done
}

failed=0
while IFS= read -r file; do
  from=$(rank_of "$file")
  [ -n "$from" ] || { echo "$file: in no room of src/CMakeLists.txt" >&2; failed=1; continue; }
  while IFS= read -r header; do
    to=$(rank_of "$header")
    [ -n "$to" ] || continue # a header beside main.cpp or a system header
    if [ "$to" -gt "$from" ]; then
      echo "$file includes $header: ${rooms[$to]}/ stands above ${rooms[$from]}/" >&2
      failed=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)

# A run ends in one place: the driver's EndRun, through the host's Exit. Elsewhere a failure is a
# value (a Stop) handed up, so nothing below the driver ends the process or declares a function
# that does not return; only the hosts' own Exit implementations (src/host/) do.
enders='std::abort|std::terminate|\b(std::)?(_?exit|_Exit|quick_exit|abort)[[:space:]]*\(|ExitProcess|\[\[noreturn\]\]'
while IFS= read -r hit; do
  echo "$hit: the run may end only in the driver (a Stop handed up)" >&2
  failed=1
done < <(grep -rnE "$enders" --include='*.h' --include='*.cpp' . | sed 's#^\./##' | grep -v '^host/')
while IFS= read -r hit; do
  echo "$hit: only the driver ends the process (Host::Exit)" >&2
  failed=1
done < <(grep -rnE '(\.|->)Exit\(' --include='*.h' --include='*.cpp' . | sed 's#^\./##' |
  grep -vE '^(host|driver)/')

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "layers: ${#rooms[@]} rooms (${rooms[*]}), no upward include; the run ends in the driver alone"
