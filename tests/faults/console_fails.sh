#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The console cannot be written: standard output on a full device, or closed. Nothing more can
# be said, so the run ends quietly with status 101, leaving the earlier listing as it was and no
# temporary file. The help and version texts fail the same way.
#
#   console_fails.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

for where in full closed; do
  name="console $where"
  new_board
  mkdir AREA
  printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
  put_earlier_listing
  if [ $where = full ]; then
    "$ORBILEX" > /dev/full 2> stderr.txt < /dev/null
  else
    "$ORBILEX" >&- 2> stderr.txt < /dev/null
  fi
  expect_status "$name" $? 101
  expect_earlier_listing "$name"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
done

for option in --help -h --version -V; do
  for where in full closed; do
    name="$option, console $where"
    new_board
    if [ $where = full ]; then
      "$ORBILEX" $option > /dev/full 2> stderr.txt < /dev/null
    else
      "$ORBILEX" $option >&- 2> stderr.txt < /dev/null
    fi
    expect_status "$name" $? 101
    expect_quiet_stderr "$name"
  done
done

finish
