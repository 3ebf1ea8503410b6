#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Outputs in a world-writable sticky directory (mode 1777), where another user of the machine
# may plant links: a link the kernel's protected-symlinks rule would not follow (its owner is
# neither the directory's owner nor the running user) is refused as an unwritable output,
# "Error : Access denied -> <path>", status 5, and nothing is made or changed through it. A
# replaced listing keeps its owner only where the running user may give it, and its permission
# bits without set-user-ID, set-group-ID and sticky. Needs root, to act as a second user through
# setpriv; skipped elsewhere.
#
#   shared_directory.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

[ "$(id -u)" = 0 ] && command -v setpriv > /dev/null || { echo "SKIP: needs root and setpriv"; exit 77; }
OTHER=65534
AS_OTHER=(setpriv --reuid=$OTHER --regid=$OTHER --clear-groups)
chmod 755 "$WORK"

# The board: one area, a shared pub/ directory, and a victim/ directory only root may enter.
make_board() {
  new_board
  mkdir AREA pub victim
  printf 'ONE.ZIP     The one file\r\n' > AREA/FILES.BBS
  printf '12345' > AREA/ONE.ZIP
  chmod 1777 pub
  printf 'root only\n' > victim/important
  chmod 700 victim
  printf '%s\r\n' "AREAPATH AREA" "$@" > ORBILEX.CFG
}

# A link planted in pub/ by the other user.
plant() { "${AS_OTHER[@]}" ln -s "$2" "pub/$1"; }

expect_victim_untouched() {
  [ "$(cat victim/important)" = "root only" ] || fail "$1: victim/important was written"
  [ -e victim/created ] && fail "$1: victim/created was made"
  [ "$(ls -A victim)" = important ] || fail "$1: victim holds $(ls -A victim)"
  return 0
}

# name, output line, planted link, its target, the output as the error line names it
while IFS='|' read -r name line link target shown; do
  make_board "$line"
  plant "$link" "$target"
  put_earlier_listing
  "$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
  expect_status "$name" $? 5
  [ "$(cat console.txt)" = "Error : Access denied -> $shown" ] ||
    fail "$name: the console shows: $(head -c 300 console.txt)"
  expect_victim_untouched "$name"
  expect_earlier_listing "$name"
  [ -L "pub/$link" ] || fail "$name: the planted link was replaced"
  expect_no_temp_file "$name"
  expect_quiet_stderr "$name"
  # The check tells the link before the night, and follows it no more than the run.
  "$ORBILEX" --check -q > console.txt 2> stderr.txt < /dev/null
  expect_status "$name, --check" $? 1
  grep -qxF "ORBILEX.CFG:2: $line: a symbolic link another user made in a shared sticky directory: a run refuses it (Access denied)" console.txt ||
    fail "$name: the check shows: $(head -c 300 console.txt)"
  expect_victim_untouched "$name, --check"
done <<'CASES'
a listing through another user's link to a file|ALLFNAME pub/ALLFILES.BBS|allfiles.bbs|../victim/important|pub/ALLFILES.BBS
a page through another user's link to nothing yet|HTMLFNAME pub/index.html|index.html|../victim/created|pub/index.html
a new-files listing through another user's link|NEWFNAME pub/NEW.BBS|NEW.BBS|../victim/important|pub/NEW.BBS
CASES

# Links the rule follows: the running user's own, and the directory owner's in a directory of
# its own. The listing is then written through the link, which stays a link.
name="the running user's own link in the shared directory"
make_board 'ALLFNAME pub/ALLFILES.BBS'
ln -s ../victim/important pub/ALLFILES.BBS
"$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
grep -q ONE.ZIP victim/important || fail "$name: the listing did not go through the link"
[ -L pub/ALLFILES.BBS ] || fail "$name: the link was replaced"
expect_no_temp_file "$name"

name="the directory owner's link in a directory of its own"
make_board 'ALLFNAME pub/ALLFILES.BBS'
chown $OTHER pub
chmod 755 victim
"${AS_OTHER[@]}" sh -c 'echo theirs > pub/target && ln -s target pub/ALLFILES.BBS'
"$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
grep -q ONE.ZIP pub/target || fail "$name: the listing did not go through the link"
[ -L pub/ALLFILES.BBS ] || fail "$name: the link was replaced"

# An old listing with set-user-ID, set-group-ID and sticky bits: the new one has its other bits.
name="root replaces another user's listing of mode 7777"
make_board 'ALLFNAME pub/ALLFILES.BBS'
"${AS_OTHER[@]}" sh -c 'echo old > pub/ALLFILES.BBS && chmod 7777 pub/ALLFILES.BBS'
"$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
[ "$(stat -c '%a %u' pub/ALLFILES.BBS)" = "777 $OTHER" ] ||
  fail "$name: the new listing is $(stat -c '%A %U' pub/ALLFILES.BBS)"
grep -q ONE.ZIP pub/ALLFILES.BBS || fail "$name: the listing was not replaced"

name="another user replaces root's listing of mode 6777 in its own directory"
make_board 'ALLFNAME out/ALLFILES.BBS'
mkdir out
printf 'old\n' > out/ALLFILES.BBS
chmod 6777 out/ALLFILES.BBS
chown $OTHER out
chmod 777 .
"${AS_OTHER[@]}" "$ORBILEX" -q > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
[ "$(stat -c '%a %u' out/ALLFILES.BBS)" = "777 $OTHER" ] ||
  fail "$name: the new listing is $(stat -c '%A %U' out/ALLFILES.BBS)"
expect_quiet_stderr "$name"

finish
