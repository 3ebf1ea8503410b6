#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The scan's helper threads under limits on descriptors (ulimit -n) and memory (ulimit -v): where
# the writer alone succeeds under a limit, every thread count writes the same listing, the same
# console (but for the figures of the memory and disk-space lines) and the same status, with
# nothing on standard error and no temporary file left. Helpers that find no descriptor, no
# memory or no thread give their work back or are done without; no file goes missing.
#
#   helper_limits.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

# Many small areas (every fourth listed file missing), and three areas over one large directory
# (two of them through symbolic links).
new_board
for a in $(seq 1 40); do
  mkdir "A$a"
  for i in $(seq 1 12); do
    [ $((i % 4)) = 0 ] || printf '%*s' "$i" '' > "A$a/F$i.ZIP"
    printf 'F%s.ZIP      file %s of area %s\r\n' "$i" "$i" "$a" >> "A$a/FILES.BBS"
  done
  printf 'AREAPATH A%s\r\n' "$a" >> ORBILEX.CFG
done
mkdir BIG
(cd BIG && seq -f 'B%g.ZIP' 1 30000 | xargs touch)
seq 1 3 33000 | sed 's/.*/B&.ZIP     big file &\r/' > BIG/FILES.BBS
ln -s BIG BIG2
ln -s BIG BIG3
printf 'AREAPATH BIG\r\nAREAPATH BIG2\r\nAREAPATH BIG3\r\n' >> ORBILEX.CFG
rm -f ./*.orbilex-* 2> /dev/null

# run LIMIT THREADS OUT: one run under the limit ("-n 20", "-v 60000") with ORBILEX_THREADS set
# (empty: the default); its listing, console (figures of the memory and disk lines masked) and
# status go to OUT.*.
run() {
  local limit=$1 threads=$2 out=$3
  rm -f ALLFILES.BBS
  (
    # shellcheck disable=SC2086
    ulimit $limit || exit 99
    if [ -n "$threads" ]; then export ORBILEX_THREADS=$threads; else unset ORBILEX_THREADS; fi
    exec "$ORBILEX" > "$out.console" 2> "$out.stderr" < /dev/null
  )
  echo $? > "$out.status"
  sed -e 's/^\(Memory available to fill : \)[0-9]*/\1N/' \
    -e 's/^\(HardDrive free space :\)[0-9]*/\1N/' "$out.console" > "$out.masked"
  if [ -f ALLFILES.BBS ]; then mv ALLFILES.BBS "$out.listing"; else : > "$out.listing"; fi
}

checked=0
for limit in "-n 20" "-n 48" "-v 60000" "-v 150000" "-v 500000"; do
  run "$limit" 1 "$WORK/one"
  if [ "$(cat "$WORK/one.status")" != 0 ] || [ -s "$WORK/one.stderr" ]; then
    echo "note: ulimit $limit: one thread does not succeed here (status $(cat "$WORK/one.status")), skipped"
    continue
  fi
  for threads in 2 "" 16 64; do
    for round in 1 2 3; do
      name="ulimit $limit, ORBILEX_THREADS=${threads:-default}, round $round"
      run "$limit" "$threads" "$WORK/many"
      checked=$((checked + 1))
      expect_status "$name" "$(cat "$WORK/many.status")" 0
      cmp -s "$WORK/one.listing" "$WORK/many.listing" || fail "$name: the listing differs"
      cmp -s "$WORK/one.masked" "$WORK/many.masked" ||
        fail "$name: the console differs: $(diff "$WORK/one.masked" "$WORK/many.masked" | head -5)"
      [ -s "$WORK/many.stderr" ] && fail "$name: wrote to standard error: $(head -c 300 "$WORK/many.stderr")"
      expect_no_temp_file "$name"
    done
  done
done
[ $checked -gt 0 ] || { echo "SKIP: one thread succeeds under none of the limits here"; exit 77; }
finish
