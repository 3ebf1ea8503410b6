#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Stress of the scan's helper threads on the real binary: boards of many small areas, missing
# directories, a FIFO list and one huge directory, run at 2, 8 and 64 threads. Every output and
# the console (but for the figures of the memory and disk-space lines) must equal those of
# ORBILEX_THREADS=1 byte for byte, with status 0; and a break sent at a random moment must end
# the run with 255 and nothing left (no temporary file, the earlier outputs untouched), or find
# it finished with the same bytes. Not part of the default test run; CI runs it with a bounded
# count.
#
#   scripts/stress-threads.sh [--rounds N] [ORBILEX_BINARY]   (default: 20 rounds, the default
#                                                              preset's build)
set -u
rounds=20
if [ "${1:-}" = --rounds ]; then
  rounds=${2:?--rounds needs a number}
  shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
orbilex=$(cd "$(dirname "${1:-$root/build/default/orbilex}")" && pwd)/$(basename "${1:-orbilex}")
[ -x "$orbilex" ] || { echo "stress-threads: no binary at $orbilex (build the default preset)" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# The board: 60 small areas (each third listed file missing), every tenth area's directory
# missing, a FIFO list fed anew for each run, and a directory of 100,000 files of which 20,000
# are listed. Every output is written.
board=$work/board
mkdir -p "$board"
cd "$board" || exit 2
{
  echo "UTF8FNAME ALLFILES.UTF"
  echo "HTMLFNAME ALLFILES.HTM"
  echo "JSONFNAME ALLFILES.JSN"
} > ORBILEX.CFG
for a in $(seq 1 60); do
  if [ $((a % 10)) = 0 ]; then
    printf 'AREAPATH GONE%s\r\nAREANAME Missing %s\r\n' "$a" "$a" >> ORBILEX.CFG
    continue
  fi
  mkdir "A$a"
  for i in $(seq 1 9); do
    [ $((i % 3)) = 0 ] || printf '%*s' "$((a * i))" '' > "A$a/F$i.ZIP"
    printf 'F%s.ZIP      file %s of area %s\r\n             more of %s\r\n' "$i" "$i" "$a" "$i" \
      >> "A$a/FILES.BBS"
  done
  printf 'AREAPATH A%s\r\nAREANAME Area %s\r\n' "$a" "$a" >> ORBILEX.CFG
  if [ "$a" = 35 ]; then
    mkdir FIFO
    mkfifo FIFO/FILES.BBS
    printf 'ONE.ZIP     through a FIFO\r\n' > "$work/fifo-list"
    printf '12345' > FIFO/ONE.ZIP
    printf 'AREAPATH FIFO\r\nAREANAME Through a FIFO\r\n' >> ORBILEX.CFG
  fi
done
mkdir HUGE
(cd HUGE && seq -f 'H%g.ZIP' 1 100000 | xargs touch)
seq 1 5 100000 | sed 's/.*/H&.ZIP     huge &\r/' > HUGE/FILES.BBS
printf 'AREAPATH HUGE\r\nAREANAME Huge\r\n' >> ORBILEX.CFG
outputs=(ALLFILES.BBS ALLFILES.UTF ALLFILES.HTM ALLFILES.JSN)

# start THREADS OUT: starts one run in the background (pid in $run) with the FIFO fed.
start() {
  (cat "$work/fifo-list" > FIFO/FILES.BBS) 2> /dev/null &
  feeder=$!
  env --default-signal=INT,TERM,HUP ORBILEX_THREADS="$1" SOURCE_DATE_EPOCH=1767225600 \
    "$orbilex" > "$2.console" 2> "$2.stderr" < /dev/null &
  run=$!
}
# finish OUT: waits for the run; its status, masked console and outputs go to OUT.*.
finish() {
  wait "$run"
  echo $? > "$1.status"
  kill "$feeder" 2> /dev/null
  wait "$feeder" 2> /dev/null
  sed -e 's/^\(Memory available to fill : \)[0-9]*/\1N/' \
    -e 's/^\(HardDrive free space :\)[0-9]*/\1N/' "$1.console" > "$1.masked"
  for f in "${outputs[@]}"; do cp "$f" "$1.$f" 2> /dev/null || : > "$1.$f"; done
}
# handler_ready: waits (at most about 10 s) until the run catches SIGTERM, or has ended: a break
# sent before the program set its handler ends it the system's way (143), before it did anything.
handler_ready() {
  local mask i
  for i in $(seq 1 1000); do
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$run/status" 2> /dev/null) || return 0
    [ -n "$mask" ] || return 0
    [ $((0x$mask & 0x4000)) != 0 ] && return 0
    sleep 0.01
  done
}
same_as_one() {
  local name=$1 out=$2 f
  for f in "${outputs[@]}"; do
    cmp -s "$work/one.$f" "$out.$f" || fail "$name: $f differs from one thread's"
  done
  cmp -s "$work/one.masked" "$out.masked" ||
    fail "$name: the console differs: $(diff "$work/one.masked" "$out.masked" | head -4)"
}
no_temp_files() {
  local left
  left=$(find . -name '.orbilex-*' | head -3)
  [ -z "$left" ] || fail "$1: temporary files left: $left"
  rm -f $left
}

start 1 "$work/one"
finish "$work/one"
[ "$(cat "$work/one.status")" = 0 ] || { echo "stress-threads: one thread failed"; exit 1; }
grep -q 'FIFO.FILES.BBS  = 1 files found' "$work/one.console" ||
  { echo "stress-threads: the FIFO's list was not read"; exit 1; }
for f in "${outputs[@]}"; do cp "$f" "$work/earlier.$f"; done

broken=0
for round in $(seq 1 "$rounds"); do
  for threads in 2 8 64; do
    name="round $round, $threads threads"
    start "$threads" "$work/many"
    finish "$work/many"
    [ "$(cat "$work/many.status")" = 0 ] || fail "$name: status $(cat "$work/many.status")"
    [ -s "$work/many.stderr" ] && fail "$name: standard error: $(head -c 200 "$work/many.stderr")"
    same_as_one "$name" "$work/many"
    no_temp_files "$name"

    # A break at a random moment within the first 0.4 s after the run set its break handler.
    name="$name, break"
    start "$threads" "$work/broken"
    handler_ready
    sleep "0.$(printf '%03d' $((RANDOM % 400)))"
    kill -TERM "$run" 2> /dev/null
    finish "$work/broken"
    status=$(cat "$work/broken.status")
    if [ "$status" = 255 ]; then
      broken=$((broken + 1))
      for f in "${outputs[@]}"; do
        cmp -s "$work/earlier.$f" "$f" || fail "$name: $f changed by a run that was broken"
      done
    elif [ "$status" = 0 ]; then
      same_as_one "$name (ended before the break)" "$work/broken"
    else
      fail "$name: status $status"
    fi
    [ -s "$work/broken.stderr" ] && fail "$name: standard error: $(head -c 200 "$work/broken.stderr")"
    no_temp_files "$name"
  done
done
[ $failed = 0 ] &&
  echo "stress-threads: $rounds rounds at 2, 8 and 64 threads ($broken runs broken): PASS"
exit $failed
