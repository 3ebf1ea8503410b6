#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A break while a file list blocks: the area's FILES.BBS is a FIFO, and the run waits either in
# opening it (no writer yet) or in reading it (a writer that sends part of a line and stalls).
# SIGINT, SIGTERM and SIGHUP must each end the run promptly with status 255, the earlier listing
# untouched and no temporary file left, also when the break comes just as the list opens.
#
#   break_on_fifo.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

for signal in INT TERM HUP; do
  for blocked in open read; do
    name="SIG$signal while blocked in $blocked"
    new_board
    mkdir AREA
    mkfifo AREA/FILES.BBS
    truncate -s 10 AREA/FILE.ZIP
    printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
    put_earlier_listing
    "${BREAKABLE[@]}" "$ORBILEX" > console.txt 2> stderr.txt < /dev/null &
    pid=$!
    if ! wait_for_temp_file "$pid"; then
      fail "$name: the run never reached its listing"
      kill -9 "$pid" 2> /dev/null
      continue
    fi
    if [ $blocked = read ]; then
      # Opening for writing waits for the run's own open; the half line leaves its read waiting.
      exec 3> AREA/FILES.BBS
      printf 'FILE.ZIP    half a li' >&3
    fi
    sleep 0.5  # time for the run to block in the system call
    kill -s "$signal" "$pid"
    wait_for_end "$pid"
    [ $blocked = read ] && exec 3>&-
    expect_status "$name" "$status" 255
    expect_earlier_listing "$name"
    expect_no_temp_file "$name"
    expect_quiet_stderr "$name"
    expect_console "$name" "Searching in AREA\\FILES.BBS"
  done
done

# A break the very moment the list opens, before the run is back in a blocking call: it must
# not wait for a console write that a stalled FIFO never lets come. Repeated, as the moment
# differs from run to run.
name="SIGTERM the moment the FIFO opens"
hung=0
for i in $(seq 1 25); do
  new_board
  mkdir AREA
  mkfifo AREA/FILES.BBS
  printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
  put_earlier_listing
  "${BREAKABLE[@]}" "$ORBILEX" > console.txt 2> stderr.txt < /dev/null &
  pid=$!
  exec 3> AREA/FILES.BBS
  kill -s TERM "$pid"
  wait_for_end "$pid"
  exec 3>&-
  [ "$status" = hung ] && hung=$((hung + 1))
  [ "$status" = hung ] || expect_status "$name" "$status" 255
  expect_earlier_listing "$name"
  expect_no_temp_file "$name"
done
[ $hung = 0 ] || fail "$name: $hung of 25 runs hung"

finish
