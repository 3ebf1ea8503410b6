#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ships orbilex the way a Windows sysop gets it, and checks it:
#  1. the optimised Windows build (preset windows-release) is packed with "cpack -G ZIP" into
#     orbilex-<version>-win64.zip, whose one top folder holds orbilex.exe, LICENSE.txt, README.md,
#     ORBILEX-EXAMPLE.CFG, the manual as text (orbilex.txt) and the demo board, and nothing else;
#  2. the zip is unpacked, and the unpacked orbilex.exe runs the unpacked demo board under Wine
#     with each of its configurations; every listing equals, byte for byte, the one the Linux
#     build (preset release) makes of the same board.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

fail() {
  echo "ci-windows-zip: $*" >&2
  exit 1
}

source scripts/lib.sh
bash scripts/install-deps.sh
ensure_packages g++-mingw-w64-x86-64 wine64 wine groff-base unzip

work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== release builds"
{
  cmake --preset windows-release && cmake --build --preset windows-release &&
    cmake --preset release && cmake --build --preset release --target orbilex
} >"$work/build.log" 2>&1 || {
  cat "$work/build.log"
  fail "a release build failed"
}
version=$(sed -n 's/^project(orbilex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=orbilex-$version-win64

echo "== zip"
(cd build/windows-release && cpack -G ZIP -B "$work/zip" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  fail "cpack failed"
}
zip=$work/zip/$name.zip
[ -f "$zip" ] || fail "cpack made no $name.zip: $(ls "$work/zip")"
unzip -q "$zip" -d "$work/unpacked"
[ "$(ls -A "$work/unpacked")" = "$name" ] || fail "the zip's top level is not the one folder $name"
top=$work/unpacked/$name
expected=$(printf '%s\n' LICENSE.txt ORBILEX-EXAMPLE.CFG README.md board orbilex.exe orbilex.txt)
[ "$(cd "$top" && LC_ALL=C ls -A)" = "$expected" ] || fail "$name holds $(cd "$top" && ls -A | xargs)"
diff -r "$top/board" examples/board >/dev/null || fail "the zip's demo board is not examples/board"
for text in LICENSE.txt README.md orbilex.txt ORBILEX-EXAMPLE.CFG; do
  [ "$(grep -c $'\r$' "$top/$text")" -eq "$(wc -l <"$top/$text")" ] ||
    fail "$text does not end every line with CR LF"
done
grep -q '^ORBILEX(1)' "$top/orbilex.txt" || fail "orbilex.txt is not the rendered manual"
! LC_ALL=C grep -q $'[\x08\x1b]' "$top/orbilex.txt" || fail "orbilex.txt holds overstrikes or escapes"
unzip -l "$zip" | tail -1

echo "== demo board under Wine, from the unpacked folder"
start_wine "$root/build/windows/wine"
trap "$wine_stop"'; rm -rf "$work"' EXIT
board_on_wine="Z:${top//\//\\}\\board"
for config in ORBILEX.CFG COLOR.CFG; do
  # Wine itself now and then fails as a process exits: a failed run is tried again, three times
  # in all, before it counts.
  for try in 1 2 3; do
    rm -f "$top/board/ALLFILES.BBS"
    status=0
    (cd "$top/board" && ORBILEX_DRIVE_C="$board_on_wine" "$wine" ../orbilex.exe "$config" \
      >"$work/console-$config.txt" 2>"$work/stderr-$config.txt") || status=$?
    [ "$status" -eq 0 ] && break
  done
  [ "$status" -eq 0 ] || {
    cat "$work/console-$config.txt" "$work/stderr-$config.txt"
    fail "orbilex.exe $config ended with status $status"
  }
  mv "$top/board/ALLFILES.BBS" "$work/windows-$config"

  mkdir "$work/linux-$config"
  cp -a examples/board/. "$work/linux-$config/"
  (cd "$work/linux-$config" && ORBILEX_DRIVE_C="$work/linux-$config" "$root/build/release/orbilex" \
    "$config" >console.txt) || fail "the Linux build failed on $config"
  cmp "$work/windows-$config" "$work/linux-$config/ALLFILES.BBS" ||
    fail "orbilex.exe from the zip lists the demo board ($config) otherwise than the Linux build"
  echo "demo board, $config: $(wc -c <"$work/windows-$config") bytes of listing, the same on both"
done
echo "ci-windows-zip: $name.zip unpacked and run; its listings are the Linux build's"
