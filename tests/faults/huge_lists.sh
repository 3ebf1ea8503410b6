#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# File lists that are huge or hold nothing but NUL bytes: a 1 GiB line without a line end (a
# sparse file), the same line between two listed lines, and 100,000 NUL bytes. Each run must
# finish normally, list what the list names around the junk, and keep its memory bounded: the
# first 255 characters of a line are kept and the rest streams past. The peak resident memory
# is the child's ru_maxrss, as GNU time reports it (not RLIMIT_AS, which AddressSanitizer's
# reservations would break).
#
#   huge_lists.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

if [ ! -x /usr/bin/time ]; then
  echo "SKIP: /usr/bin/time (Debian package time) is not installed"
  exit 77
fi
MAX_RSS_KB=$((64 * 1024))

# name, files the console must count, then the commands that make AREA/FILES.BBS.
run_case() {
  local name=$1 files=$2
  new_board
  mkdir AREA
  truncate -s 4321 AREA/FILE.ZIP
  printf 'AREAPATH AREA\r\nSHOWBYTESAREA ON\r\n' > ORBILEX.CFG
  eval "$3"
  /usr/bin/time -f %M -o rss.txt "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
  expect_status "$name" $? 0
  expect_console "$name" "Searching in AREA\\FILES.BBS  = $files files found !"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
  local rss
  rss=$(tail -n 1 rss.txt)
  [ "$rss" -le "$MAX_RSS_KB" ] 2> /dev/null ||
    fail "$name: peak resident memory $rss KB, more than $MAX_RSS_KB KB"
  echo "$name: peak resident memory $rss KB"
}

run_case "a 1 GiB line without a line end" 0 'truncate -s 1G AREA/FILES.BBS'
run_case "a 1 GiB line between listed lines" 2 \
  "printf 'FILE.ZIP    before\r\n' > AREA/FILES.BBS
   truncate -s +1G AREA/FILES.BBS
   printf '\r\nFILE.ZIP    after\r\n' >> AREA/FILES.BBS"
run_case "100,000 NUL bytes" 0 'head -c 100000 /dev/zero > AREA/FILES.BBS'

finish
