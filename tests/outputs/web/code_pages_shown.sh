#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The boards of other code pages as a person and a program see them: each board that holds a
# shown.txt has its HTML page loaded in headless chromium and its JSON document read by the JSON
# parser, and every line of shown.txt (UTF-8) must stand in the page's DOM and among the JSON
# document's titles and descriptions; a line beginning "page " is looked for in the page alone
# (a banner line, a file's name, the index title). The lines are written as the DOM serialises text
# ("&", "<" and ">" as entities).
#
#   code_pages_shown.sh JSON_CHECK BOARDS_DIR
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
checked=0
for shown in "$boards"/*/shown.txt; do
  board=$(dirname "$shown")
  page=$(find "$board/expected/files" -maxdepth 1 -iname '*.htm' | head -1)
  json=$(find "$board/expected/files" -maxdepth 1 -iname '*.jsn' | head -1)
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
    --dump-dom "file://$page" >"$work/dom.html" 2>"$work/stderr"
  "$json_check" "$json" --texts >"$work/texts" || { echo "FAIL: $json"; failed=1; continue; }
  while IFS= read -r line; do
    text=${line#page }
    grep -qF -- "$text" "$work/dom.html" || { echo "FAIL: $page does not show $text"; failed=1; }
    if [ "$text" = "$line" ]; then
      grep -qxF -- "$text" "$work/texts" || { echo "FAIL: $json does not hold $text"; failed=1; }
    fi
  done <"$shown"
  checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || { echo "FAIL: no board with a shown.txt"; exit 1; }
[ $failed = 0 ] && echo "PASS: $checked boards in the browser and the JSON parser"
exit $failed
