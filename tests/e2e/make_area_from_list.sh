#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds an area directory for a real file list: every name a list line names (its first word,
# up to the first blank or tab, whatever its length) becomes a sparse file whose name is in lower
# case and whose size follows from the line's number; every tenth name is left out, as a missing
# file. A line that begins with a blank or a tab names no file.
# MANIFEST, when given, receives "name<TAB>size" for each file made, as the real area's manifest.
#   make_area_from_list.sh LIST DIRECTORY [MANIFEST]
set -euo pipefail
list=$1
dir=$2
manifest=${3:-/dev/null}
mkdir -p "$dir"
cp "$list" "$dir/FILES.BBS"
LC_ALL=C awk '
  { sub(/\r$/, "") }
  /^[^ \t\032]/ {
    name = $0
    sub(/[ \t].*/, "", name)
    if (name !~ /^[A-Za-z0-9._!#$%&()@^{}~-]+$/) next
    if (name == "FILES.BBS") next
    if (++count % 10 == 0) next
    print tolower(name) "\t" (NR * 37)
  }' "$list" | while IFS=$'\t' read -r name size; do
  truncate -s "$size" "$dir/$name"
  printf '%s\t%s\n' "$name" "$size"
done > "$manifest"
