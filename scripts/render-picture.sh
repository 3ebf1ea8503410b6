#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the demo board's colour listing as a caller's ANSI terminal shows it, to a PNG picture
# (docs/listing.png by default), with ansilove and its code page 437 VGA font. The board is run
# in a temporary copy, as scripts/demo.sh does, so the source tree is only written at the PNG.
#   scripts/render-picture.sh [OUTPUT.png]
# ORBILEX=/usr/bin/orbilex renders with that binary instead of building the release one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/listing.png}")

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
if ! command -v ansilove >/dev/null; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq ansilove >/dev/null
fi
orbilex=${ORBILEX:-}
if [ -z "$orbilex" ]; then
  bash "$root/scripts/install-deps.sh"
  log=$(mktemp)
  if ! (cd "$root" && cmake --preset release && cmake --build --preset release --target orbilex) \
    >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  rm -f "$log"
  orbilex=$root/build/release/orbilex
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-picture.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -a "$root/examples/board/." "$work/"
status=0
(cd "$work" && ORBILEX_DRIVE_C="$work" "$orbilex" COLOR.CFG >console.log) || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$work/ALLFILES.BBS" ]; then
  cat "$work/console.log"
  echo "render-picture: orbilex ended with status $status and no listing" >&2
  exit 1
fi
# -b 9: the ninth pixel column of the VGA text mode, which joins the box-drawing frames.
mkdir -p "$(dirname "$out")"
ansilove -q -t ans -c 80 -b 9 -o "$out" "$work/ALLFILES.BBS"
echo "render-picture: $out"
