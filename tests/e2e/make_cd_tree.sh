#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lays the real FILES.BBS dialect lists out as a CD-like tree of 150 directories, each holding a
# FILES.BBS and the files it names (make_area_from_list.sh): one top directory per list, holding
# the list's first lines, and DISKnn subdirectories with the lines after them, every fourth one
# an EXTRAS directory below the one before it, and some in lower case, so that the walk's order
# (upper case, then bytes, a directory before those below it) is seen. A directory without a
# list (INDEX, with a README) lies beside them.
#   make_cd_tree.sh REALDATA DIRECTORY
set -euo pipefail
realdata=$1
root=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$root/INDEX"
printf 'The lists of the disc, one directory each.\r\n' > "$root/INDEX/README.TXT"
# list file, its top directory, the number of directories it is spread over (150 in all)
while read -r list top count; do
  file=$realdata/files_bbs_dialects/$list
  lines=$(wc -l < "$file")
  per=$(( (lines + count - 1) / count ))
  previous=$root/$top
  for k in $(seq 0 $((count - 1))); do
    if [ "$k" = 0 ]; then
      dir=$root/$top
    elif [ $((k % 4)) = 0 ]; then
      dir=$previous/EXTRAS
    elif [ $((k % 5)) = 2 ]; then
      dir=$root/$top/$(printf 'disk%02d' "$k")
    else
      dir=$root/$top/$(printf 'DISK%02d' "$k")
    fi
    chunk=$(mktemp)
    sed -n "$((k * per + 1)),$(((k + 1) * per))p" "$file" > "$chunk"
    bash "$here/make_area_from_list.sh" "$chunk" "$dir"
    rm -f "$chunk"
    previous=$dir
  done
done <<'LISTS'
files_bbs-aminet_amiga_cdrom-walnut_creek.bbs AMINET 10
files_bbs-aminet_cd_10-1996.bbs aminet10 4
files_bbs-cpm_cdrom-walnut_creek-1994.bbs CPM 20
files_bbs-expanding_your_bbs-david_wolfe-1995.bbs BBSEXP 50
files_bbs-gus_archive-toastednet_org.bbs GUS 16
files_bbs-night_owl_7-1992.bbs NIGHTOWL 30
files_bbs-project_gutenberg_cdrom-walnut_creek-1994.bbs Gutenberg 4
files_bbs-unknown1.bbs UNKNOWN1 16
LISTS
