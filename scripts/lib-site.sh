# SPDX-License-Identifier: MIT
# The web sites the site's browser checks and Lighthouse use; source after scripts/lib.sh, with
# work set to a temporary directory.

# Builds the release binary and the benchmark's board generator; sets orbilex and gen_board.
release_site_tools() {
  local log
  log=$(mktemp)
  if ! (cd "$root" && cmake --preset release -DORBILEX_BENCH=ON &&
    cmake --build --preset release --target orbilex orbilex_bench_gen_board) >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  rm -f "$log"
  orbilex=${ORBILEX:-$root/build/release/orbilex}
  gen_board=$root/build/release/bench/orbilex_bench_gen_board
}

# The demo board's site, with links: $work/demo/SITE.
demo_site() {
  mkdir -p "$work/demo"
  cp -a "$root/examples/board/." "$work/demo/"
  printf 'HTMLDIR SITE\r\nHTMLFILEURL files/{area}/{name}\r\n' >>"$work/demo/COLOR.CFG"
  (cd "$work/demo" && TZ=UTC ORBILEX_DRIVE_C="$work/demo" "$orbilex" COLOR.CFG >console.log) ||
    { cat "$work/demo/console.log"; exit 1; }
}

# A generated board of $1 areas of $2 files each, with its site: $work/large/SITE.
large_site() {
  mkdir -p "$work/large"
  "$gen_board" "$work/large" "$1" "$2" >/dev/null
  printf 'HTMLDIR SITE\r\n' >>"$work/large/ORBILEX.CFG"
  (cd "$work/large" && TZ=UTC ORBILEX_DRIVE_C="$work/large" SOURCE_DATE_EPOCH=1767225600 \
    "$orbilex" ORBILEX.CFG >console.log) || { cat "$work/large/console.log"; exit 1; }
}

# The fixture boards' sites as the tests expect them, each beside the style sheet, script and
# icon.
fixture_sites() {
  local b dir
  for b in "$root"/tests/e2e/boards/site-*/expected/files/*/.orbilex-site; do
    dir=$(dirname "$b")
    mkdir -p "$work/fixtures"
    cp -a "$dir" "$work/fixtures/$(basename "$(dirname "$(dirname "$(dirname "$dir")")")")"
  done
  for dir in "$work"/fixtures/*; do
    cp "$root"/tests/e2e/boards/site-demo/expected/files/SITE/site.{css,js,svg} "$dir/"
  done
}
