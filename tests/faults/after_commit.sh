#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Once the new listing is in place the run has succeeded: a break, or a console that fails,
# during the closing message still ends it with status 0 and the new listing. The faults are
# injected with strace just after the rename; skipped without strace or the right to trace.
#
#   after_commit.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

need_strace
renames=rename,renameat,renameat2

expect_new_listing() {
  grep -q 'ONE.ZIP' ALLFILES.BBS || fail "$1: the new listing is not in place"
  expect_no_temp_file "$1"
}

for signal in TERM INT HUP; do
  name="SIG$signal right after the rename"
  one_file_board
  strace -f -o "$WORK/trace" -e trace=$renames -e inject=$renames:signal=$signal \
    "${BREAKABLE[@]}" "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
  expect_status "$name" $? 0
  grep -q "SIG$signal" "$WORK/trace" || fail "$name: the signal was not delivered"
  expect_new_listing "$name"
  expect_console "$name" "Hasta la Vista..."
done

# The first write after the rename is the closing message's: it and every later one fail. The
# writes are counted in the thread that renames, as strace counts them for its injection (a
# sanitizer's helper threads write too).
name="console failing right after the rename"
one_file_board
strace -f -o "$WORK/trace" -e trace=write,$renames "$ORBILEX" > console.txt 2> /dev/null < /dev/null
renamer=$(grep -E '^[0-9]+ +rename' "$WORK/trace" | head -1 | cut -d' ' -f1)
writes=$(sed -n "1,/rename/p" "$WORK/trace" | grep -cE "^$renamer +write\(")
one_file_board
strace -f -o /dev/null -e trace=write -e inject=write:error=EIO:when=$((writes + 1))+ \
  "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
expect_new_listing "$name"
grep -q 'Hasta la Vista' console.txt && fail "$name: the closing message was written after all"

finish
