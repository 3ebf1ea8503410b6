#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the seed inputs of the fuzz targets (corpus/<target>/seed-*) from the test fixtures:
# the boards' configuration and area control files, and their file lists and the real lists
# (cut to their first 4 KB at a line end) behind a few listing headers. Run it from anywhere;
# it overwrites only the seed-* files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
realdata=$repo/tests/data/realdata
corpus=$here/corpus
mkdir -p "$corpus/config" "$corpus/import" "$corpus/listing" "$corpus/toml"
rm -f "$corpus"/*/seed-*

seed_name() { echo "seed-$(echo "$1" | sed -e "s|^$realdata/|realdata/|" -e "s|^$repo/||" -e 's|[^A-Za-z0-9.]|_|g')"; }

fixtures() {
  find "$repo/tests/e2e/boards" "$repo/examples" -path '*/expected' -prune -o -type f \( "$@" \) -print |
    sort
}

while read -r f; do cp "$f" "$corpus/config/$(seed_name "$f")"; done < <(fixtures -iname '*.cfg')
while read -r f; do cp "$f" "$corpus/import/$(seed_name "$f")"; done < <(fixtures -iname '*.ctl')
for f in "$realdata/maximus3/FILEAREA.CTL" "$realdata/maximusng/filearea.ctl"; do
  cp "$f" "$corpus/import/$(seed_name "$f")"
done
while read -r f; do cp "$f" "$corpus/toml/$(seed_name "$f")"; done < <(fixtures -iname '*.toml')
for f in "$realdata/maximusng/areas.toml" "$realdata/maximusng/maximus.toml"; do
  cp "$f" "$corpus/toml/$(seed_name "$f")"
done

# The listing target's header: flags, COLBEGINCOMMENT (2 bytes), directories, size salt, then 15
# texts ended by LF. Each list gets the next of these headers in turn.
headers=(
  '\x00\x16\x00\x11\x07'
  '\x3f\x16\x00\x11\x07'
  '\x2b\x00\x00\x40\x01'
  '\x53\x4f\x00\x02\x09'
  '\xbe\x2c\x01\x13\x03'
)
texts='1;33\n0;36\n37\n1;32\n1;35\n1;34\nTotal of\nbytes in\nfiles\nAll the areas\nFILES\nDESCRIPTION\nArea one\nArea two\nArea three\n'
i=0
while read -r f; do
  # Short lists are kept whole; a longer one is cut at its last line end within 4 KB.
  {
    printf "${headers[i % ${#headers[@]}]}$texts"
    if [ "$(wc -c < "$f")" -le 4096 ]; then cat "$f"; else head -c 4096 "$f" | sed -z 's/[^\n]*$//'; fi
  } > "$corpus/listing/$(seed_name "$f")"
  i=$((i + 1))
done < <(fixtures -iname 'files.bbs' -o -path '*/lists/*.bbs'; find "$realdata/files_bbs_dialects" -name '*.bbs' | sort)
# Two areas in one input: the second list after 0x1E.
printf "${headers[1]}${texts}" > "$corpus/listing/seed-two-areas"
cat "$repo/tests/e2e/boards/reader-example/input/AREA/FILES.BBS" >> "$corpus/listing/seed-two-areas"
printf '\x1e' >> "$corpus/listing/seed-two-areas"
cat "$repo/tests/e2e/boards/entry-edges/input/AREA/FILES.BBS" >> "$corpus/listing/seed-two-areas"
ls "$corpus"/* | wc -l
