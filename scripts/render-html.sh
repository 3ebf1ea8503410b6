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

bash "$root/scripts/install-deps.sh"
browser=$(command -v chromium || command -v chromium-browser)
orbilex=${ORBILEX:-}
if [ -z "$orbilex" ]; then
  log=$(mktemp)
  if ! (cd "$root" && cmake --preset release && cmake --build --preset release --target orbilex) \
    >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  rm -f "$log"
  orbilex=$root/build/release/orbilex
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-page.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -a "$root/examples/board/." "$work/"
printf 'HTMLFNAME ALLFILES.HTM\r\n' >>"$work/COLOR.CFG"
status=0
(cd "$work" && ORBILEX_DRIVE_C="$work" "$orbilex" COLOR.CFG >console.log) || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$work/ALLFILES.HTM" ]; then
  cat "$work/console.log"
  echo "render-html: orbilex ended with status $status and no page" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
"$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$work/profile" \
  --window-size=900,1180 --screenshot="$out" "file://$work/ALLFILES.HTM" >/dev/null 2>&1
[ -s "$out" ] || { echo "render-html: chromium made no screenshot" >&2; exit 1; }
echo "render-html: $out"
