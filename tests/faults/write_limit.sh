#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The listing's write fails mid-run: a file-size limit (setrlimit RLIMIT_FSIZE through ulimit).
# SIGXFSZ is at its default, which would kill the run: the run ignores it itself, so that the
# write fails with EFBIG. The run must make the fatal stop 101 and leave the earlier listing as
# it was, with no temporary file.
#
#   write_limit.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

# A board whose one area lists the same file entries times: about 82 bytes of listing each.
make_board() {
  new_board
  mkdir AREA
  truncate -s 12345 AREA/FILE.ZIP
  yes 'FILE.ZIP    A file listed many times, with a description of some sixty chars' |
    head -n "$1" > AREA/FILES.BBS
  printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
  put_earlier_listing
}

# Runs orbilex with the listing limited to the given KiB; the console file stays far below it.
run_limited() {
  (ulimit -f "$1"; exec env --default-signal=XFSZ "$ORBILEX" > console.txt 2> stderr.txt < /dev/null)
}

# name, entries, limit in KiB: a listing over 1 MiB fails while the areas are written (the
# write buffer is flushed on the way); a smaller one fails when it is written out at the end.
while read -r name entries limit; do
  make_board "$entries"
  run_limited "$limit"
  status=$?
  expect_status "$name" "$status" 101
  expect_console "$name" "Fatal error 101 : write failed -> ALLFILES.BBS"
  expect_earlier_listing "$name"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
  [ "$name" = mid-run ] && { grep -q 'files found' console.txt && fail "$name: the area finished"; }
done <<'CASES'
mid-run 20000 256
at-the-end 1000 16
CASES

# The same limit with room to spare changes nothing: the listing is replaced.
make_board 1000
run_limited 1024
expect_status "within the limit" $? 0
[ "$(grep -c 'FILE.ZIP' ALLFILES.BBS)" = 1000 ] || fail "within the limit: not 1000 entries"
expect_no_temp_file "within the limit"

finish
