#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A run that runs out of memory (ulimit -v) anywhere in its own work, with every output on, ends
# as a fatal stop: "Fatal error 8 : Not enough memory -> orbilex", status 8, the earlier listing
# untouched, no temporary file left and nothing on standard error; never an abort (134) in
# std::terminate. The limits are swept from where the binary first starts up to where the run
# succeeds, with the writer alone and with the default threads, which must succeed from the same
# limit on.
#
#   memory_limit.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

new_board
for a in $(seq 1 30); do
  mkdir "A$a"
  for i in $(seq 1 300); do
    : > "A$a/F$i.ZIP"
    printf 'F%s.ZIP      file %s of area %s, a description long enough to fill some room\r\n' \
      "$i" "$i" "$a" >> "A$a/FILES.BBS"
  done
  printf 'AREAPATH A%s\r\n' "$a" >> ORBILEX.CFG
done
printf 'UTF8FNAME ALLFILES.UTF\r\nHTMLFNAME ALLFILES.HTM\r\nJSONFNAME ALLFILES.JSN\r\n' >> ORBILEX.CFG

# run LIMIT THREADS: one run under ulimit -v LIMIT; its status in $status.
run() {
  put_earlier_listing
  (
    ulimit -v "$1" || exit 99
    if [ -n "$2" ]; then export ORBILEX_THREADS=$2; else unset ORBILEX_THREADS; fi
    exec "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
  )
  status=$?
}

stopped=0
first_success=
for threads in 1 ""; do
  name_of() { echo "ulimit -v $1, ORBILEX_THREADS=${threads:-default}"; }
  limit=20000
  while [ $limit -le 400000 ]; do
    run $limit "$threads"
    name=$(name_of $limit)
    limit=$((limit + 250))
    # Too little for the loader to map the binary and its libraries: the run never began.
    [ $status = 127 ] && grep -q 'error while loading shared libraries' stderr.txt && continue
    [ $status = 99 ] && { echo "SKIP: ulimit -v cannot be set here"; exit 77; }
    expect_no_temp_file "$name"
    expect_quiet_stderr "$name"
    [ $status = 0 ] && break
    expect_status "$name" $status 8
    [ "$(tail -n 1 console.txt)" = "Fatal error 8 : Not enough memory -> orbilex" ] ||
      fail "$name: the last console line is \"$(tail -n 1 console.txt)\""
    expect_earlier_listing "$name"
    stopped=$((stopped + 1))
  done
  [ $status = 0 ] || fail "ORBILEX_THREADS=${threads:-default}: no limit up to 400000 KiB lets the run succeed"
  first_success="$first_success $((limit - 250))"
done
# Threads never change a result: the smallest limit that lets the run succeed is the same.
set -- $first_success
[ "$1" = "$2" ] || fail "one thread succeeds from ulimit -v $1, the default threads from $2"
echo "$stopped runs ran out of memory and stopped cleanly"
[ $stopped -gt 0 ] || fail "no limit made the run run out of memory after it began"
finish
