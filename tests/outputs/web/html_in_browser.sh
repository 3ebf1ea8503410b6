#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Loads each fixture board's HTML page in headless chromium and checks the DOM it builds: every
# file that the board's JSON document lists is shown, and the page holds no script, frame,
# object, image or other element that loads or runs anything, no link leaving the page, and no
# link within it that lands nowhere.
#
#   html_in_browser.sh JSON_CHECK BOARDS_DIR
set -u
json_check=$1
boards=$(cd "$2" && pwd)
browser=$(command -v chromium || command -v chromium-browser) || {
  echo "chromium is not installed (scripts/install-deps.sh installs it)"
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
pages=0
while IFS= read -r page; do
  dir=$(dirname "$page")
  # A web site's pages (its directory holds the manifest) have their own test.
  [ -f "$dir/.orbilex-site" ] && continue
  pages=$((pages + 1))
  json=$(find "$dir" -maxdepth 1 -iname '*.jsn' -o -maxdepth 1 -iname '*.json' | head -1)
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
    --dump-dom "file://$page" >"$work/dom.html" 2>"$work/stderr"
  if [ ! -s "$work/dom.html" ]; then
    echo "FAIL: $page: no DOM ($(tail -3 "$work/stderr"))"
    failed=1
    continue
  fi
  if grep -qiE '<(script|iframe|frame|object|embed|img|link|base|svg|math|form|input|audio|video|source|meta http-equiv="refresh")\b' "$work/dom.html"; then
    echo "FAIL: $page: an element that loads or runs something:"
    grep -oiE '<(script|iframe|frame|object|embed|img|link|base|svg|math|form|input|audio|video|source)\b[^>]*' "$work/dom.html" | head -5
    failed=1
  fi
  if grep -oiE '\b(src|href|action|data|srcset|formaction)="[^"]*"' "$work/dom.html" | grep -vE '^href="#area-[0-9]+"$' | grep -q .; then
    echo "FAIL: $page: a link or source that leaves the page:"
    grep -oiE '\b(src|href|action|data|srcset|formaction)="[^"]*"' "$work/dom.html" | grep -vE '^href="#area-[0-9]+"$' | head -5
    failed=1
  fi
  # Every link within the page lands on an element that is there.
  while IFS= read -r target; do
    grep -qF " id=\"$target\"" "$work/dom.html" || { echo "FAIL: $page links to #$target, which is not there"; failed=1; }
  done < <(grep -oiE '\bhref="#[^"]*"' "$work/dom.html" | sed -E 's/^href="#(.*)"$/\1/I' | sort -u)
  if [ -n "$json" ]; then
    "$json_check" "$json" >"$work/names" || { echo "FAIL: $json"; failed=1; continue; }
    while IFS= read -r name; do
      grep -qF ">$name</td>" "$work/dom.html" || { echo "FAIL: $page does not show $name"; failed=1; }
    done <"$work/names"
  fi
done < <(find "$boards" -path '*/expected/files/*' \( -iname '*.htm' -o -iname '*.html' \) | sort)
[ "$pages" -gt 0 ] || { echo "FAIL: no page found under $boards"; exit 1; }
[ $failed = 0 ] && echo "PASS: $pages page(s) in the browser"
exit $failed
