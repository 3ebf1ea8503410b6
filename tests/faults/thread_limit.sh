#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The further outputs under a limit on threads (ulimit -u): the HTML page and the JSON document
# are formatted on threads of their own when the run has threads to spare; one that cannot be
# started leaves its formatting to the writer's thread, so the run writes every output byte for
# byte as without the limit, with status 0, nothing on standard error and no temporary file
# left (it used to end in std::terminate, status 134). The limit counts a user's threads, which
# root's are not held to: needs root, to run as a second user through setpriv; skipped elsewhere.
#
#   thread_limit.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

[ "$(id -u)" = 0 ] && command -v setpriv > /dev/null || { echo "SKIP: needs root and setpriv"; exit 77; }
OTHER=65534
chmod 755 "$WORK"
# The second user runs a copy of the binary: the build tree may lie in a directory only root
# may enter (a fresh clone in a private temporary directory).
cp "$ORBILEX" "$WORK/orbilex"
chmod 755 "$WORK/orbilex"
ORBILEX=$WORK/orbilex

new_board
for a in 1 2 3; do
  mkdir "A$a"
  for i in $(seq 1 200); do
    printf '%*s' "$i" '' > "A$a/F$i.ZIP"
    printf 'F%s.ZIP      file %s of area %s, <with> "marks" & more\r\n' "$i" "$i" "$a" >> "A$a/FILES.BBS"
  done
  printf 'AREAPATH A%s\r\nAREANAME Area %s\r\n' "$a" "$a" >> ORBILEX.CFG
done
printf 'UTF8FNAME ALLFILES.UTF\r\nHTMLFNAME ALLFILES.HTM\r\nJSONFNAME ALLFILES.JSN\r\n' >> ORBILEX.CFG
chown -R $OTHER .

# run LIMIT OUT: one run as the second user with four threads asked for, its threads limited to
# LIMIT (1000: a limit it never meets); its outputs go to OUT.
run() {
  rm -f ALLFILES.*
  # shellcheck disable=SC2016  # the inner shell expands its own arguments
  setpriv --reuid=$OTHER --regid=$OTHER --clear-groups \
    env ORBILEX_THREADS=4 SOURCE_DATE_EPOCH=1766000000 bash -c 'ulimit -u "$1" && exec "$2" -q' \
    _ "$1" "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
  status=$?
  mkdir -p "$WORK/$2"
  cp ALLFILES.* "$WORK/$2/"
}

run 1000 free
expect_status "without a limit" $status 0
for limit in 1 2; do
  name="ulimit -u $limit"
  run $limit limited
  expect_status "$name" $status 0
  [ -s console.txt ] && fail "$name: the quiet run wrote: $(head -c 300 console.txt)"
  expect_quiet_stderr "$name"
  expect_no_temp_file "$name"
  for f in ALLFILES.BBS ALLFILES.UTF ALLFILES.HTM ALLFILES.JSN; do
    cmp -s "$WORK/free/$f" "$WORK/limited/$f" || fail "$name: $f differs from the run without a limit"
  done
done

finish
