#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's crontab entry, run as cron runs it (sh -c, its own PATH): silent on a clean board,
# so cron mails nothing; a line when an area is left out of the listing (its list missing, its
# directory missing); the status line when nothing was replaced.
#
#   nightly_crontab.sh ORBILEX_BINARY README MANUAL_PAGE
# The manual page's entry must be the README's.
set -u
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
entry=$(grep -E '^30 3 \* \* \*  ' "$2" | head -1 | sed -E 's/^30 3 \* \* \*  //')
[ -n "$entry" ] || { echo "FAIL: the README holds no crontab entry"; exit 1; }
manual=$(grep -E '^30 3 \* \* \*  ' "$3" | head -1 | sed -e 's/\\-/-/g')
[ "$manual" = "30 3 * * *  $entry" ] || { echo "FAIL: the manual's entry differs: $manual"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/srv/bbs/UTIL" "$work/srv/bbs/GAMES"
ln -s "$binary" "$work/bin/orbilex"
board=$work/srv/bbs
printf 'AREAPATH C:\\UTIL\r\nAREANAME Utilities\r\nAREAPATH C:\\GAMES\r\nAREANAME Games\r\n' > "$board/ORBILEX.CFG"
printf 'PKZIP.EXE  the archiver\r\n' > "$board/UTIL/FILES.BBS"
printf 'DOOM.ZIP  the game\r\n' > "$board/GAMES/FILES.BBS"
touch "$board/UTIL/PKZIP.EXE" "$board/GAMES/DOOM.ZIP"
# The entry names /srv/bbs: here the board's copy.
entry=${entry//\/srv\/bbs/$board}
failed=0
night() { env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work" sh -c "$entry" 2>&1; }

out=$(night)
[ -z "$out" ] || { echo "FAIL: a clean night writes: $out"; failed=1; }
[ -s "$board/ALLFILES.BBS" ] || { echo "FAIL: no listing"; failed=1; }

rm "$board/GAMES/FILES.BBS"
out=$(night)
grep -q '^Error : File not found -> C:\\GAMES\\FILES.BBS$' <<< "$out" ||
  { echo "FAIL: a missing list is not told: $out"; failed=1; }

printf 'DOOM.ZIP  the game\r\n' > "$board/GAMES/FILES.BBS"
mv "$board/GAMES" "$board/GAMES.OFF"
mkdir -p "$board/LISTS" && mv "$board/GAMES.OFF/FILES.BBS" "$board/LISTS/GAMES.BBS"
printf 'AREAFROMCTL AREA.CTL\r\n' > "$board/ORBILEX.CFG"
printf 'Area UTIL\r\n FileInfo Utilities\r\n Download C:\\UTIL\r\nEnd Area\r\nArea GAMES\r\n FileInfo Games\r\n Download C:\\GAMES\r\n FileList C:\\LISTS\\GAMES.BBS\r\nEnd Area\r\n' > "$board/AREA.CTL"
out=$(night)
grep -q '^Warning : Path not found -> C:\\GAMES$' <<< "$out" ||
  { echo "FAIL: a missing directory is not told: $out"; failed=1; }

printf 'AREAPATH C:\\UTIL\r\nALLFNAME C:\\NOWHERE\\ALLFILES.BBS\r\n' > "$board/ORBILEX.CFG"
out=$(night)
grep -q '^orbilex: status 3, the listing was not replaced$' <<< "$out" ||
  { echo "FAIL: a run that replaced nothing is not told: $out"; failed=1; }

[ $failed = 0 ] && echo PASS
exit $failed
