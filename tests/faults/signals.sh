#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Signals as a nightly job meets them: a signal ignored when the run began (nohup, trap '') stays
# ignored, and the run goes on to its normal end; at its default, each break signal (a CPU-time
# limit's and the user signals among them) ends the run with 255, the earlier listing untouched
# and no temporary file left, also while a console write blocks on a full pipe.
#
#   signals.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

BREAK_SIGNALS="HUP TERM INT XCPU USR1 USR2"

# A board whose one list is a FIFO: the run blocks in opening it, its listing begun.
fifo_board() {
  new_board
  mkdir AREA
  mkfifo AREA/FILES.BBS
  printf '12345' > AREA/ONE.ZIP
  printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
  put_earlier_listing
}

# Sends signal to the run once it waits for its list; fails the case when it never got there.
signal_when_blocked() {
  local name=$1 pid=$2 signal=$3
  if ! wait_for_temp_file "$pid"; then
    fail "$name: the run never reached its listing"
    kill -9 "$pid" 2> /dev/null
    return 1
  fi
  sleep 0.3  # blocked in opening the list
  kill -s "$signal" "$pid"
}

for signal in $BREAK_SIGNALS; do
  name="SIG$signal ignored from the start"
  fifo_board
  (trap '' "$signal"; exec "$ORBILEX" > console.txt 2> stderr.txt < /dev/null) &
  pid=$!
  signal_when_blocked "$name" "$pid" "$signal" || continue
  sleep 0.3
  kill -0 "$pid" 2> /dev/null || fail "$name: the run ended on the signal"
  # The list arrives and the run goes on (a run that has ended has no reader for it).
  timeout 5 bash -c "printf 'ONE.ZIP     The one file\r\n' > AREA/FILES.BBS" ||
    fail "$name: the run no longer reads its list"
  wait_for_end "$pid"
  expect_status "$name" "$status" 0
  grep -q 'ONE.ZIP' ALLFILES.BBS || fail "$name: the new listing is not in place"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
done

# Each break signal at its default while the run waits for its list.
for signal in $BREAK_SIGNALS; do
  name="SIG$signal while a list blocks"
  fifo_board
  env --default-signal="$signal" "${BREAKABLE[@]}" "$ORBILEX" > console.txt 2> stderr.txt < /dev/null &
  pid=$!
  signal_when_blocked "$name" "$pid" "$signal" || continue
  wait_for_end "$pid"
  expect_status "$name" "$status" 255
  expect_earlier_listing "$name"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
done

# The console is a pipe that nobody reads and that is full already: the first console write
# blocks. A break must end the run there with 255.
name="SIGTERM while a console write blocks"
new_board
mkdir AREA
printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
put_earlier_listing
mkfifo console.fifo
exec 3<> console.fifo  # holds the pipe open for reading without ever reading
perl -e 'use Fcntl; sysopen(my $f, "console.fifo", O_WRONLY | O_NONBLOCK) or die "$!";
         my $block = "x" x 512; 1 while defined syswrite($f, $block);'
"${BREAKABLE[@]}" "$ORBILEX" > console.fifo 2> stderr.txt < /dev/null &
pid=$!
sleep 0.5
kill -0 "$pid" 2> /dev/null || fail "$name: the run did not block on its console"
kill -s TERM "$pid"
wait_for_end "$pid"
exec 3<&-
expect_status "$name" "$status" 255
expect_earlier_listing "$name"
expect_no_temp_file "$name"
expect_quiet_stderr "$name"

finish
