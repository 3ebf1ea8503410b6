#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fixture board that ends normally once more with UTF8FNAME added to its
# configuration: the listing stays byte for byte the board's expected one, and the UTF-8 copy is
# byte for byte what iconv -f CP437 -t UTF-8 makes of it (CP<n> on a board whose CODEPAGE is n).
#
#   utf8_copy_is_iconv.sh ORBILEX_BINARY BOARDS_DIR
set -u
binary=$1
boards=$(cd "$2" && pwd)
REALDATA=$(cd "$boards/../../data/realdata" && pwd)
export REALDATA
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
checked=0
for board in "$boards"/*/; do
  board=${board%/}
  name=$(basename "$board")
  [ "$(cat "$board/expected/status" 2>/dev/null)" = 0 ] || continue
  # The listing: the expected file ending in .BBS.
  listing=$(cd "$board/expected/files" 2>/dev/null && find . -type f -iname '*.bbs' | sort | head -1)
  [ -n "$listing" ] || continue
  rm -rf "$work/board" && mkdir -p "$work/board"
  [ -d "$board/input" ] && cp -a "$board/input/." "$work/board/"
  # As run_board.sh runs a board: its files dated relative to its SOURCE_DATE_EPOCH, in UTC.
  epoch=$(sed -n 's/^SOURCE_DATE_EPOCH=//p' "$board/env" 2>/dev/null | tail -1)
  (cd "$work/board" && { [ ! -f "$board/setup.sh" ] || SOURCE_DATE_EPOCH=$epoch bash "$board/setup.sh"; }) >/dev/null 2>&1
  config=ORBILEX.CFG
  [ -f "$board/args" ] && config=$(head -1 "$board/args")
  [ -f "$work/board/$config" ] || continue
  # A configuration that a Ctrl-Z ends takes no more lines.
  LC_ALL=C grep -q $'\x1a' "$work/board/$config" && continue
  code_page=$(LC_ALL=C sed -n 's/^ *[Cc][Oo][Dd][Ee][Pp][Aa][Gg][Ee] \([0-9]*\)\r\{0,1\}$/\1/p' \
    "$work/board/$config" | tail -1)
  printf '\r\nUTF8FNAME UTF8COPY.TXT\r\n' >>"$work/board/$config"
  envs=()
  if [ -f "$board/env" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      [ -z "$line" ] && continue
      value=${line#*=}
      case "$line" in TZ=* | *=/* | *=) ;; *=*[!0-9]*) value="$work/board/$value" ;; esac
      envs+=("${line%%=*}=$value")
    done <"$board/env"
  fi
  args=()
  [ -f "$board/args" ] && mapfile -t args <"$board/args"
  (cd "$work/board" && env -u NO_COLOR TZ=UTC "${envs[@]}" "$binary" "${args[@]}" >/dev/null 2>&1 </dev/null)
  checked=$((checked + 1))
  if ! cmp -s "$work/board/$listing" "$board/expected/files/$listing"; then
    echo "FAIL: $name: the listing changed with UTF8FNAME set"
    failed=1
  elif ! iconv -f "CP${code_page:-437}" -t UTF-8 "$work/board/$listing" |
    cmp -s - "$work/board/UTF8COPY.TXT"; then
    echo "FAIL: $name: the UTF-8 copy is not iconv's conversion of the listing"
    failed=1
  fi
done
[ "$checked" -gt 10 ] || { echo "FAIL: only $checked boards checked"; failed=1; }
[ $failed = 0 ] && echo "PASS: $checked boards"
exit $failed
