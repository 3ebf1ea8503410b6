#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An output that names one of the run's inputs (an area's list, the configuration file, the
# banner, the area control file, the maximus.toml beside an areas.toml), however its path is
# spelt, is refused before any file is made: one line, status 1, every file as it was. A listing
# kept in an area's download directory is no input.
#
#   outputs_name_inputs.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

# The board: one area with its list in its directory, a second whose list lies elsewhere (given
# by the areas.toml), a banner, and the configuration lines of the case.
make_board() {
  new_board
  mkdir -p AREA cfg/areas/file lists
  printf 'ONE.ZIP     The one file\r\n' > AREA/FILES.BBS
  printf '12345' > AREA/ONE.ZIP
  printf 'ONE.ZIP     Listed elsewhere\r\n' > lists/ONE.BBS
  printf 'The banner\r\n' > BANNER.ANS
  printf 'Area 1\r\n    FileInfo Imported\r\n    Download AREA\r\nEnd Area\r\n' > AREA.CTL
  printf 'sys_path = "."\n' > cfg/maximus.toml
  printf '[[area]]\nname = "one"\ndescription = "One"\ndownload = "AREA"\nfilelist = "lists/ONE.BBS"\n' \
    > cfg/areas/file/areas.toml
  ln -s AREA/FILES.BBS LINK.BBS
  printf '%s\r\n' "BANNERFILE BANNER.ANS" "AREAPATH AREA" "$@" > ORBILEX.CFG
}

# Every file and link of the board with its bytes' checksum.
snapshot() { find . -path ./console.txt -prune -o -path ./stderr.txt -prune -o -print | sort | while read -r f; do
  if [ -f "$f" ]; then echo "$f $(cksum < "$f")"; else echo "$f"; fi; done; }

# words: the configuration lines; then the output's path as configured.
refused() {
  local output=$1
  shift
  local name="$output refused"
  make_board "$@"
  local before
  before=$(snapshot)
  "$ORBILEX" -q ORBILEX.CFG > console.txt 2> stderr.txt < /dev/null
  expect_status "$name" $? 1
  [ "$(cat console.txt)" = "An output names an input of the run : $output" ] ||
    fail "$name: the console shows: $(head -c 300 console.txt)"
  [ "$before" = "$(snapshot)" ] || fail "$name: a file was made or changed: $(diff <(echo "$before") <(snapshot) | head -5)"
  expect_quiet_stderr "$name"
}

refused 'area/files.bbs' 'ALLFNAME area/files.bbs'
refused 'AREA\..\AREA\FILES.BBS' 'HTMLFNAME AREA\..\AREA\FILES.BBS'
refused 'LINK.BBS' 'JSONFNAME LINK.BBS'
refused 'orbilex.cfg' 'ALLFNAME orbilex.cfg'
refused '.\banner.ans' 'UTF8FNAME .\banner.ans'
refused 'Area.Ctl' 'AREAFROMCTL AREA.CTL' 'NEWFNAME Area.Ctl'
refused 'cfg\areas\file\AREAS.TOML' 'AREAFROMCTL cfg/areas/file/areas.toml' 'ALLFNAME cfg\areas\file\AREAS.TOML'
refused 'cfg/maximus.toml' 'AREAFROMCTL cfg/areas/file/areas.toml' 'HTMLFNAME cfg/maximus.toml'
refused 'LISTS\one.bbs' 'AREAFROMCTL cfg/areas/file/areas.toml' 'ALLFNAME LISTS\one.bbs'
# The listing is checked among the outputs like the others: the first output that names an
# input is the one refused, and nothing before it is made.
refused 'AREA\FILES.BBS' 'ALLFNAME ALL.BBS' 'UTF8FNAME ALL.UTF' 'JSONFNAME AREA\FILES.BBS'

# Without -q the line stands where the same-file line would, after the colour line.
name="the refusal's place on the console"
make_board 'ALLFNAME ORBILEX.CFG'
"$ORBILEX" > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 1
[ "$(tail -2 console.txt)" = $'OK! No colors in the ALLFILES...\nAn output names an input of the run : ORBILEX.CFG' ] ||
  fail "$name: the console ends: $(tail -3 console.txt)"

# Files in an area's directory are no inputs: a listing kept in the download area is written.
name="a listing in an area's directory"
make_board 'ALLFNAME AREA\ALLFILES.BBS'
"$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
[ -s console.txt ] && fail "$name: the console shows: $(head -c 300 console.txt)"
grep -q 'ONE.ZIP' AREA/ALLFILES.BBS || fail "$name: the listing is not in the area's directory"
expect_no_temp_file "$name"

finish
