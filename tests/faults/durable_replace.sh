#!/usr/bin/env bash
# The listing is put in place durably, as seen in the system calls of a real run: its last write,
# then its sync, then the rename over the earlier listing, then the sync of the directory. Needs
# strace (and the right to trace); skipped without it.
#
#   durable_replace.sh ORBILEX_BINARY
source "$(dirname "$0")/lib.sh"

need_strace

name="durable replace"
one_file_board
strace -f -y -o "$WORK/trace" -e trace=write,fsync,fdatasync,close,rename,renameat,renameat2 \
  "$ORBILEX" > console.txt 2> stderr.txt < /dev/null
expect_status "$name" $? 0
expect_no_temp_file "$name"
grep -q 'ONE.ZIP' ALLFILES.BBS || fail "$name: the new listing is not in place"

# The line numbers of the steps; each must come after the one before.
board=$(pwd -P)
step() { grep -nE "$1" "$WORK/trace" | sed -n "${2:-\$}p" | cut -d: -f1; }
last_write=$(step '^[0-9]+ +write\([0-9]+<[^>]*/\.orbilex-')
file_sync=$(step '^[0-9]+ +f(data)?sync\([0-9]+<[^>]*/\.orbilex-' 1)
rename=$(step '^[0-9]+ +rename(at2?)?\(.*\.orbilex-.*ALLFILES\.BBS' 1)
dir_sync=$(step "^[0-9]+ +f(data)?sync\\([0-9]+<${board//./\\.}>\\)" 1)
previous=0
for what in last_write file_sync rename dir_sync; do
  at=${!what}
  if [ -z "$at" ]; then
    fail "$name: no $what in the trace"
  elif [ "$at" -le "$previous" ]; then
    fail "$name: $what (line $at) does not follow the step before (line $previous)"
  else
    previous=$at
  fi
done
[ $FAILED = 0 ] || { echo "The trace:"; grep -E 'orbilex-|ALLFILES|sync' "$WORK/trace" | head -20; }

finish
