#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The run on a real terminal, as a sysop sees it in tmux: whatever ends it (the normal end, an
# error stop, a fatal stop, a break by Ctrl+C), the text that the shell writes next is in the
# terminal's plain attributes, not in the run's last colour.
#
#   terminal_reset.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

# The attributes in force where the text AFTER begins in a pane capture with its escape
# sequences: empty when they are the plain ones.
attributes_before_after() {
  perl -0777 -ne '
    my $at = index($_, "AFTER");
    exit 2 if $at < 0;
    my %on;
    for my $sgr (substr($_, 0, $at) =~ /\e\[([0-9;]*)m/g) {
      for my $p (split /;/, $sgr eq "" ? "0" : $sgr) {
        if ($p == 0) { %on = (); }
        elsif ($p == 39 || ($p >= 30 && $p <= 37) || ($p >= 90 && $p <= 97)) {
          delete $on{fg}; $on{fg} = $p if $p != 39; }
        elsif ($p == 49 || ($p >= 40 && $p <= 47) || ($p >= 100 && $p <= 107)) {
          delete $on{bg}; $on{bg} = $p if $p != 49; }
        elsif ($p == 22) { delete $on{1}; delete $on{2}; }
        elsif ($p == 25) { delete $on{5}; }
        elsif ($p == 23 || $p == 24 || $p == 27) { delete $on{$p - 20}; }
        else { $on{$p} = $p; }
      }
    }
    print join(" ", map { "$_=$on{$_}" } sort keys %on);
  ' "$1"
}

# Runs the binary in a fresh tmux pane of the current board; $1 names the case, $2 the expected
# status, $3 "break" to press Ctrl+C once the run waits on its list.
run_case() {
  local name=$1 expected=$2 how=${3:-}
  # The shell's INT trap keeps the shell alive past Ctrl+C without the run inheriting an ignored
  # signal.
  new_pane "bash -c 'trap \"\" QUIT; trap \"true\" INT; \"$ORBILEX\"; printf \"AFTER %s\\n\" \$?; sleep 60'"
  if [ "$how" = break ]; then
    wait_for_pane 'Searching in' 100
    sleep 0.3
    tmux_ send-keys C-c
  fi
  wait_for_pane AFTER
  tmux_ capture-pane -p -e -J -S - > "$WORK/pane"
  local status
  status=$(grep -ao 'AFTER [0-9]*' "$WORK/pane" | cut -d' ' -f2)
  if [ -z "$status" ]; then
    fail "$name: the run did not end; the pane shows: $(tail -5 "$WORK/pane" | cat -v)"
    return
  fi
  expect_status "$name" "$status" "$expected"
  local left
  left=$(attributes_before_after "$WORK/pane")
  [ -z "$left" ] || fail "$name: the shell goes on in the attributes $left"
  grep -q $'\e\\[' "$WORK/pane" || fail "$name: the pane shows no colour at all"
}

new_board
mkdir AREA
printf 'ONE.ZIP     The one file\r\n' > AREA/FILES.BBS
printf '12345' > AREA/ONE.ZIP
printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
run_case "normal end" 0

new_board
run_case "error stop (no configuration file)" 2

new_board
printf 'ALLFNAME NOWHERE\\ALLFILES.BBS\r\n' > ORBILEX.CFG
run_case "fatal stop (listing cannot be created)" 3

new_board
mkdir AREA
mkfifo AREA/FILES.BBS
printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
run_case "break (Ctrl+C while the list blocks)" 255 break

finish
