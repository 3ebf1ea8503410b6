#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# File names an uploader chose, holding a line break, a screen clear, a window title and a
# clipboard write, as a sysop's terminal (tmux) shows them under --check: as \xNN text, with the
# screen, the pane's title and the lines before the check untouched.
#
#   check_hostile_names.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

new_board
mkdir AREA
printf 'ONE.ZIP     The one file\r\n*.TXT       Every text\r\n' > AREA/FILES.BBS
truncate -s 1 AREA/ONE.ZIP "AREA/$(printf 'ROW\r\nONE.ZIP forged.TXT')" \
  "AREA/$(printf 'CLS\033[2J\033[H.TXT')" "AREA/$(printf 'T\033]2;owned\007.TXT')" \
  "AREA/$(printf 'CLIP\033]52;c;QUJD\007.TXT')"
printf 'AREAPATH AREA\r\nAREANAME Uploads\r\n' > ORBILEX.CFG

for json in "" --json; do
  new_pane "bash -c 'printf \"BEFORE\\n\"; \"$ORBILEX\" --check $json; printf \"AFTER %s\\n\" \$?; sleep 60'"
  wait_for_pane AFTER || fail "--check $json did not end"
  tmux_ capture-pane -p -e -J -S - > "$WORK/pane"
  tmux_ capture-pane -p -J -S - | sed -e '/^$/d' > "$WORK/text"
  head -1 "$WORK/text" | grep -qx BEFORE || fail "--check $json cleared the screen: $(cat -v "$WORK/text")"
  grep -q $'\e' "$WORK/pane" && fail "--check $json sent escape sequences: $(cat -v "$WORK/pane")"
  [ "$(tmux_ display-message -p '#{pane_title}')" = owned ] && fail "--check $json set the title"
  for shown in 'ROW\\x0D\\x0AONE.ZIP forged.TXT' 'CLS\\x1B\[2J\\x1B\[H.TXT' \
    'T\\x1B\]2;owned\\x07.TXT' 'CLIP\\x1B\]52;c;QUJD\\x07.TXT'; do
    # JSON writes the backslash of \xNN as \\.
    [ -n "$json" ] && shown=${shown//'\\x'/'\\\\x'}
    grep -q "$shown" "$WORK/text" || fail "--check $json does not show $shown: $(cat -v "$WORK/text")"
  done
  grep -q '^ONE.ZIP forged' "$WORK/text" && fail "--check $json let a name forge a line"
  tail -1 "$WORK/text" | grep -qx 'AFTER 1' || fail "--check $json: $(tail -1 "$WORK/text")"
done

finish
