#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# "orbilex --check" on the real lists against their directories: the BFDS area rebuilt from its
# real manifest, and each dialect list's area made by make_area_from_list.sh with the manifest
# of what it made. The counts of the check's area line must equal those worked out here from the
# list and the manifest alone: names listed (lines whose first word, up to a blank or tab, names a
# file), found, missing, and the manifest's files that no list line names, the list itself apart.
#
#   real_manifests.sh ORBILEX_BINARY
set -u
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
realdata=$here/../data/realdata
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The expected "N names listed, F found, M missing, U unlisted" of a list against a manifest.
expected_counts() {
  LC_ALL=C awk -F '\t' '
    # The list lies in the area: a line may name it, but it is never an unlisted file.
    BEGIN { present["FILES.BBS"] = 1 }
    NR == FNR { present[toupper($1)] = 1; next }
    {
      sub(/\r$/, "")
      if (index($0, "\032")) { $0 = substr($0, 1, index($0, "\032") - 1); done = 1 }
      if ($0 ~ /^[^ \t]/) {
        word = $0
        sub(/[ \t].*/, "", word)
        names++
        key = toupper(word)
        if (!(key in present) && length(word) > 12) key = toupper(substr(word, 1, 12))
        if (key in present) { found++; named[key] = 1 }
      }
      if (done) exit
    }
    END {
      for (name in present) if (!(name in named) && name != "FILES.BBS") unlisted++
      printf "%d names listed, %d found, %d missing, %d unlisted\n", names, found, names - found, unlisted
    }' "$2" "$1"
}

check_board() {  # NAME LIST MANIFEST (the area is AREA in the current directory)
  printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
  "$binary" --check > console.txt 2>&1
  local got want
  got=$(sed -n 's/^area 1[^:]*: //p' console.txt | tr -d '\r')
  want=$(expected_counts "$2" "$3")
  if [ "$got" != "$want" ]; then
    echo "FAIL: $1: the check says '$got', the manifest '$want'"
    failed=1
  fi
}

mkdir "$work/bfds" && cd "$work/bfds" || exit 2
mkdir AREA
while IFS=$'\t' read -r name size; do
  [ "$name" = FILES.BBS ] || truncate -s "$size" "AREA/$name"
done < "$realdata/bfds_area/directory-manifest.tsv"
cp "$realdata/bfds_area/FILES.BBS" AREA/FILES.BBS
check_board bfds_area AREA/FILES.BBS "$realdata/bfds_area/directory-manifest.tsv"

for list in "$realdata"/files_bbs_dialects/*.bbs; do
  dir=$work/$(basename "$list" .bbs)
  mkdir "$dir" && cd "$dir" || exit 2
  bash "$here/../e2e/make_area_from_list.sh" "$list" AREA manifest.tsv
  check_board "$(basename "$list")" AREA/FILES.BBS manifest.tsv
done

[ $failed = 0 ] && echo PASS
exit $failed
