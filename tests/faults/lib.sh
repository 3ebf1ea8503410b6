# SPDX-License-Identifier: MIT
# Shared by the fault-injection tests: each runs the real binary on a board made in a fresh
# directory and checks how the run ended. Source it with the binary as $1.
set -u
ORBILEX=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAILED=0

fail() {
  echo "FAIL: $*"
  FAILED=1
}

# A fresh board directory for one case, made the current directory.
new_board() {
  rm -rf "$WORK/board"
  mkdir -p "$WORK/board"
  cd "$WORK/board" || exit 2
}

# An earlier listing that a failed run must leave byte for byte as it was.
printf 'Earlier listing, still complete.\r\n\x1a' > "$WORK/earlier"
put_earlier_listing() { cp "$WORK/earlier" "${1:-ALLFILES.BBS}"; }
expect_earlier_listing() {
  cmp -s "$WORK/earlier" "${2:-ALLFILES.BBS}" || fail "$1: the earlier listing was changed"
}

expect_no_temp_file() {
  local left
  left=$(find . -name '.orbilex-*' | head -3)
  [ -z "$left" ] || fail "$1: temporary listing left behind: $left"
}

expect_status() {
  [ "$2" = "$3" ] || fail "$1: exit status $2, expected $3"
}

expect_console() {
  grep -qF -- "$2" console.txt || fail "$1: the console lacks \"$2\"; it shows: $(tail -5 console.txt)"
}

expect_quiet_stderr() {
  [ -s stderr.txt ] && fail "$1: wrote to standard error: $(head -c 300 stderr.txt)"
  return 0
}

# A board of one area that lists its one file, and an earlier listing beside it.
one_file_board() {
  new_board
  mkdir AREA
  printf 'ONE.ZIP     The one file\r\n' > AREA/FILES.BBS
  printf '12345' > AREA/ONE.ZIP
  printf 'AREAPATH AREA\r\n' > ORBILEX.CFG
  put_earlier_listing
}

# Waits until the run has created its temporary listing (it then goes straight to the FIFO).
wait_for_temp_file() {
  local i
  for i in $(seq 1 200); do
    [ -n "$(find . -name '.orbilex-*' | head -1)" ] && return 0
    kill -0 "$1" 2> /dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Waits up to 20 s for the run to end; sets status to its exit status, or kills it ("hung").
wait_for_end() {
  local i
  for i in $(seq 1 400); do
    if ! kill -0 "$1" 2> /dev/null; then
      wait "$1"
      status=$?
      return
    fi
    sleep 0.05
  done
  kill -9 "$1" 2> /dev/null
  wait "$1" 2> /dev/null
  status=hung
}

# The strace tests skip where strace is missing or tracing is not permitted.
need_strace() {
  command -v strace > /dev/null || { echo "SKIP: strace is not installed"; exit 77; }
  strace -o /dev/null true 2> /dev/null || { echo "SKIP: tracing is not permitted here"; exit 77; }
}

# Put before the binary: the break signals at their defaults. A background job of a script starts
# with SIGINT ignored, and a run keeps a signal ignored that it was started with.
BREAKABLE=(env --default-signal=INT,TERM,HUP)

finish() {
  [ $FAILED = 0 ] && echo "PASS"
  exit $FAILED
}
