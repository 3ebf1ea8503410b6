#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs orbilex on one fixture board and compares what it did with the board's expected files.
#
#   run_board.sh ORBILEX_BINARY BOARD_DIR
#
# A board directory holds:
#   input/            the board as it lies on disk; copied to a fresh directory, where it runs
#   setup.sh          optional; run in the copy first (sparse files, links, FIFOs, ...), with
#                     REALDATA naming the repository's real-data folder (tests/data/realdata),
#                     SOURCE_DATE_EPOCH as env sets it, to date files relative to the run,
#                     and BOARD_PATH the copy's directory as the program sees it ("/" between
#                     components; masked as <BOARD> in the transcript)
#   args              optional; the command-line words, one per line
#   env               optional; VAR=value lines for the run (relative values are taken from
#                     the copy's directory; decimal numbers and TZ stay as they are; without
#                     a TZ line the run's time zone is UTC)
#   expected/status   the exit status
#   expected/console.txt  the redirected console transcript, memory and disk figures masked, and
#                     the parser's own words after the file and line of a TOML error (the
#                     limits the program checks before the parser are its own words, kept)
#   expected/stdout.txt  optional; standard output alone, masked alike, for a run whose standard
#                     output is data of its own (--suggest's list lines): console.txt is then
#                     standard error. Without it nothing may be written to standard error.
#   expected/files/   every file the run must leave, byte for byte (paths relative to the copy)
#   expected/absent   optional; paths, one per line, that must not exist after the run
#   mask-board-path   optional; the copy's directory in the files the run left is masked as
#                     <BOARD> before they are compared (a JSON document's host paths)
#   check.sh          optional; run in the copy after the run, fails the board when it fails
#                     (what a byte comparison cannot see: a link that must stay a link)
# No temporary listing (".orbilex-*", the web site's manifest ".orbilex-site" aside) may be left
# anywhere in the copy.
# ORBILEX_EMULATOR, when set, is the command that runs the binary (wine for orbilex.exe); the
# environment's paths are then given as that system sees them (Wine's drive Z: is "/").
# With ORBILEX_UPDATE_EXPECTED=1 the expected status, transcript and files are rewritten from the
# run instead: read the diff before committing it.
set -u
binary=$1
board=$(cd "$2" && pwd)
REALDATA=$(cd "$(dirname "$0")/../data/realdata" && pwd)
export REALDATA

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/board"
[ -d "$board/input" ] && cp -a "$board/input/." "$work/board/"
cd "$work/board" || exit 2
epoch=$(sed -n 's/^SOURCE_DATE_EPOCH=//p' "$board/env" 2>/dev/null | tail -1)
BOARD_PATH=$work/board
[ -n "${ORBILEX_EMULATOR:-}" ] && BOARD_PATH="Z:$BOARD_PATH"
export BOARD_PATH
if [ -f "$board/setup.sh" ]; then
  SOURCE_DATE_EPOCH=$epoch bash "$board/setup.sh" || { echo "setup.sh failed"; exit 2; }
fi

args=()
if [ -f "$board/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$board/args"
fi
envs=()
if [ -f "$board/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    name=${line%%=*}
    value=${line#*=}
    case "$name=$value" in
      TZ=*|*=/*|*=) ;;  # a time zone is no path
      *=*[!0-9]*) value="$work/board/$value" ;;
    esac
    [ -n "${ORBILEX_EMULATOR:-}" ] && [[ $value == /* ]] && value="Z:${value//\//\\}"
    envs+=("$name=$value")
  done < "$board/env"
fi

# shellcheck disable=SC2086  # the emulator's words are split on purpose
# File dates are local times: every board runs in UTC unless its env says otherwise.
env -u NO_COLOR TZ=UTC "${envs[@]}" ${ORBILEX_EMULATOR:-} "$binary" "${args[@]}" > "$work/console.raw" 2> "$work/stderr" < /dev/null
status=$?

# The Windows console ends its lines with CR LF, the POSIX one with LF: the one byte that differs
# between the hosts, checked and taken away here and nowhere else, so both share one transcript.
# The start-up report's figures differ from machine to machine, the board's own path from run to
# run, and a TOML parser's wording from version to version: masked here and nowhere else.
transcript() {
  local raw=$1
  if [[ $binary == *.exe ]]; then
    LC_ALL=C grep -qav $'\r$' "$raw" && bare_lf=1
    sed -e $'s/\r$//' "$raw" > "$raw.lf"
    raw=$raw.lf
  fi
  sed -E -e 's/^(Memory available to fill : )-?[0-9]+( KBytes)$/\1<MEM>\2/' \
         -e 's/^(HardDrive free space :)-?[0-9]+( Kbytes free  -> ).*$/\1<DISK>\2<VERDICT>/' \
         -e '/^Error : .*, line [0-9]+ : (the file is larger than 16 MiB|a key of more than 256 parts)$/!s/^(Error : .*, line [0-9]+ : ).*$/\1<MESSAGE>/' \
         -e "s|$BOARD_PATH|<BOARD>|g" \
         "$raw"
}
split_streams=
[ -f "$board/expected/stdout.txt" ] && split_streams=1
if [ -n "$split_streams" ]; then
  transcript "$work/stderr" > "$work/console.txt"
  transcript "$work/console.raw" > "$work/stdout.txt"
else
  transcript "$work/console.raw" > "$work/console.txt"
fi

if [ -f "$board/mask-board-path" ] && [ -d "$board/expected/files" ]; then
  (cd "$board/expected/files" && find . -type f) | while read -r f; do
    [ -f "$work/board/$f" ] && sed -i "s|$BOARD_PATH|<BOARD>|g" "$work/board/$f"
  done
fi

if [ "${ORBILEX_UPDATE_EXPECTED:-}" = 1 ]; then
  mkdir -p "$board/expected"
  echo "$status" > "$board/expected/status"
  cp "$work/console.txt" "$board/expected/console.txt"
  [ -n "$split_streams" ] && cp "$work/stdout.txt" "$board/expected/stdout.txt"
  if [ -d "$board/expected/files" ]; then
    (cd "$board/expected/files" && find . -type f) | while read -r f; do
      cp "$work/board/$f" "$board/expected/files/$f" 2>/dev/null || rm -f "$board/expected/files/$f"
    done
  fi
  echo "updated $board"
  exit 0
fi

failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected_status=$(cat "$board/expected/status")
[ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"
[ -n "${bare_lf:-}" ] && fail "a console line does not end with CR LF"
[ -z "$split_streams" ] && [ -s "$work/stderr" ] &&
  fail "wrote to standard error: $(head -c 300 "$work/stderr")"
if ! cmp -s "$work/console.txt" "$board/expected/console.txt"; then
  fail "console transcript differs:"
  diff -a "$board/expected/console.txt" "$work/console.txt" | head -40
fi
if [ -n "$split_streams" ] && ! cmp -s "$work/stdout.txt" "$board/expected/stdout.txt"; then
  fail "standard output differs:"
  diff -a "$board/expected/stdout.txt" "$work/stdout.txt" | head -40
fi
if [ -d "$board/expected/files" ]; then
  while IFS= read -r f; do
    if [ ! -f "$work/board/$f" ]; then
      fail "missing $f"
    elif ! cmp -s "$work/board/$f" "$board/expected/files/$f"; then
      fail "$f differs:"
      diff -a <(od -An -c "$board/expected/files/$f") <(od -An -c "$work/board/$f") | head -30
    fi
  done < <(cd "$board/expected/files" && find . -type f | sort)
fi
if [ -f "$board/expected/absent" ]; then
  while IFS= read -r f; do
    [ -n "$f" ] && [ -e "$work/board/$f" ] && fail "$f exists"
  done < "$board/expected/absent"
fi
if [ -f "$board/check.sh" ]; then
  (cd "$work/board" && bash "$board/check.sh") || fail "check.sh failed"
fi
leftover=$(find "$work/board" -name '.orbilex-*' ! -name .orbilex-site | head -3)
[ -n "$leftover" ] && fail "temporary listing left behind: $leftover"

[ $failed = 0 ] && echo "PASS: $(basename "$board")"
exit $failed
