#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a screenshot of the demo board's HTML page (HTMLFNAME) in headless chromium, to a PNG
# picture (docs/page.png by default). The board is run in a temporary copy with COLOR.CFG and
# HTMLFNAME added, so the source tree is only written at the PNG.
#   scripts/render-html.sh [OUTPUT.png]
# ORBILEX=/usr/bin/orbilex renders with that binary instead of building the release one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/page.png}")

source "$root/scripts/lib.sh"

bash "$root/scripts/install-deps.sh"
browser=$(command -v chromium || command -v chromium-browser)
release_orbilex

copy_demo_board page
printf 'HTMLFNAME ALLFILES.HTM\r\n' >>"$work/COLOR.CFG"
run_demo_board render-html ALLFILES.HTM page
mkdir -p "$(dirname "$out")"
"$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$work/profile" \
  --window-size=900,1180 --screenshot="$out" "file://$work/ALLFILES.HTM" >/dev/null 2>&1
[ -s "$out" ] || { echo "render-html: chromium made no screenshot" >&2; exit 1; }
echo "render-html: $out"
