#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds orbilex and runs it on the demo board in examples/board, in a copy of the board made in a
# temporary directory, so the source tree is never written to. Prints the console and then the
# listing, turned from code page 437 into UTF-8 for the terminal.
#   scripts/demo.sh [CONFIG]     CONFIG: ORBILEX.CFG (default) or COLOR.CFG
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
config=${1:-ORBILEX.CFG}
bash "$root/scripts/install-deps.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null)
work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-demo.XXXXXX")
cp -a "$root/examples/board/." "$work/"
cd "$work"
status=0
ORBILEX_DRIVE_C="$work" "$root/build/release/orbilex" "$config" || status=$?
echo
echo "----- $work/ALLFILES.BBS (exit status $status) -----"
iconv -f CP437 -t UTF-8 ALLFILES.BBS | tr -d '\r'
echo "----- the listing is $work/ALLFILES.BBS -----"
