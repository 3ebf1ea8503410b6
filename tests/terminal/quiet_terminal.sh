#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# -q and --check on a real terminal, as a sysop sees them in tmux: a quiet run shows its error
# lines alone, without colours, spinner or cleared screen; the check shows its report lines.
#
#   quiet_terminal.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

# Runs the binary with the words given in a fresh pane; the pane's text (with its escape
# sequences) goes to $WORK/pane, the text alone to $WORK/text.
run_in_pane() {
  new_pane "bash -c 'printf \"BEFORE\\n\"; \"$ORBILEX\" $*; printf \"AFTER %s\\n\" \$?; sleep 60'"
  wait_for_pane AFTER
  tmux_ capture-pane -p -e -J -S - > "$WORK/pane"
  tmux_ capture-pane -p -J -S - | sed -e '/^$/d' > "$WORK/text"
}

new_board
mkdir AREA
printf 'ONE.ZIP     The one file\r\nTWO.ZIP     Not there\r\n' > AREA/FILES.BBS
truncate -s 100 AREA/ONE.ZIP
printf 'COLORS ON\r\nAREAPATH NOPE\r\nAREAPATH AREA\r\nAREANAME The area\r\nAREANAME Two\r\n' > ORBILEX.CFG

run_in_pane -q
expected=$'BEFORE\nError : Path not found -> NOPE\\FILES.BBS\nAFTER 0'
[ "$(cat "$WORK/text")" = "$expected" ] ||
  fail "-q: the terminal shows $(cat -v "$WORK/text"), not only the error line"
grep -q $'\e' "$WORK/pane" && fail "-q: the terminal got escape sequences: $(cat -v "$WORK/pane")"
[ -s ALLFILES.BBS ] || fail "-q: no listing was written"

rm -f ALLFILES.BBS
run_in_pane --check
expected=$'BEFORE
ORBILEX.CFG:2: area 1 (The area): directory NOPE not found
area 1 (The area): skipped, its list cannot be opened
AREA\\FILES.BBS:2: TWO.ZIP is not in the directory
area 2 (Two): 2 names listed, 1 found, 1 missing, 0 unlisted
2 areas checked: 2 names listed, 1 found, 1 missing, 0 unlisted; 2 findings
AFTER 1'
[ "$(cat "$WORK/text")" = "$expected" ] ||
  fail "--check: the terminal shows $(cat -v "$WORK/text")"
[ -e ALLFILES.BBS ] && fail "--check wrote a listing"

finish
