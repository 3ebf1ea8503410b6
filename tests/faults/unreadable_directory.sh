#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An area directory the running user may not list, as another user of the machine meets it: the
# area's list opens, but its files cannot be looked up. The run says so after the area's count,
# byte for byte, and goes on; its listing and status are as before. Needs root (to run as a
# second user through setpriv); skipped elsewhere.
#
#   unreadable_directory.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

[ "$(id -u)" = 0 ] && command -v setpriv > /dev/null || { echo "SKIP: needs root and setpriv"; exit 77; }
AS_OTHER=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod 755 "$WORK"

for mode in 311 000; do
  name="an area directory of mode $mode"
  new_board
  mkdir AREA LOCKED LISTS
  printf 'ONE.ZIP     The one file\r\n' > AREA/FILES.BBS
  printf '12345' > AREA/ONE.ZIP
  printf 'HIDDEN.ZIP  Not to be seen\r\n' > LISTS/LOCKED.BBS
  printf '1' > LOCKED/HIDDEN.ZIP
  printf '[[area]]\nname = "l"\ndownload = "LOCKED"\nfilelist = "LISTS/LOCKED.BBS"\n[[area]]\nname = "a"\ndownload = "AREA"\n' > areas.toml
  printf 'AREAFROMCTL areas.toml\r\n' > ORBILEX.CFG
  chmod "$mode" LOCKED
  chmod 777 .
  "${AS_OTHER[@]}" "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
  expect_status "$name" $? 0
  expected=$'Searching in LISTS/LOCKED.BBS  = 0 files found !\nWarning : Access denied -> LOCKED\n\nSearching in AREA\\FILES.BBS  = 1 files found !'
  shown=$(grep -A3 -F 'Searching in LISTS/LOCKED.BBS' console.txt)
  [ "$shown" = "$expected" ] || fail "$name: the console shows: $shown"
  "${AS_OTHER[@]}" "$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
  [ "$(cat console.txt)" = "Warning : Access denied -> LOCKED" ] ||
    fail "$name: -q shows: $(head -c 300 console.txt)"
  grep -q 'ONE.ZIP' ALLFILES.BBS || fail "$name: the listing lacks the area that was found"
  grep -q 'HIDDEN.ZIP' ALLFILES.BBS && fail "$name: the listing shows a file it could not look up"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
  chmod 755 LOCKED
done

finish
