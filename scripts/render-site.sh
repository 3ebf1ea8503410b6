#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the demo board's web site (HTMLDIR) in headless chromium: the index, the first
# area's page and new.html, each at 1280 px (a desktop) and at 400 px (a phone), into docs/ by
# default as site-<page>-<width>.png. The board runs in a temporary copy.
#   scripts/render-site.sh [OUTPUT_DIR]
# ORBILEX=/usr/bin/orbilex renders with that binary instead of building the release one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs}")

source "$root/scripts/lib.sh"
source "$root/scripts/lib-site.sh"

bash "$root/scripts/install-deps.sh"
browser=$(command -v chromium || command -v chromium-browser)
release_orbilex
work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-render-site.XXXXXX")
trap 'rm -rf "$work"' EXIT
demo_site

mkdir -p "$out"
for width in 1280 400; do
  height=$((width == 400 ? 860 : 800))
  for page in index area-1 new; do
    png=$out/site-$page-$width.png
    "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
      --user-data-dir="$work/profile" --window-size=$width,$height --screenshot="$png" \
      "file://$work/demo/SITE/$page.html" >/dev/null 2>&1
    [ -s "$png" ] || { echo "render-site: chromium made no screenshot of $page" >&2; exit 1; }
    echo "render-site: $png"
  done
done
