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
source "$root/scripts/lib.sh"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
if ! command -v ansilove >/dev/null; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq ansilove >/dev/null
fi
[ -n "${ORBILEX:-}" ] || bash "$root/scripts/install-deps.sh"
release_orbilex

copy_demo_board picture
run_demo_board render-picture ALLFILES.BBS listing
# -b 9: the ninth pixel column of the VGA text mode, which joins the box-drawing frames.
mkdir -p "$(dirname "$out")"
ansilove -q -t ans -c 80 -b 9 -o "$out" "$work/ALLFILES.BBS"
echo "render-picture: $out"
