#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target (tests/fuzz) for a given time, one after the other, and fails when one
# of them finds something: a broken check, a sanitizer report, a hang or runaway memory.
#
#   scripts/fuzz.sh [--ci] [--jobs N] [--merge] [SECONDS]
#
#   SECONDS   time per target (default 300, 600 for archive; 30 with --ci)
#   --ci      a fixed -seed, so the result does not depend on luck; otherwise random seeds
#   --jobs N  N fuzzing processes per target (libFuzzer's -fork)
#   --merge   afterwards, adds the new inputs that reach new code to tests/fuzz/corpus/<target>
#
# New inputs and findings stay under build/fuzz/run/<target>/. A finding is replayed with
# build/fuzz/fuzz/fuzz_<target> FILE; once fixed, copy it into tests/fuzz/corpus/<target>/ so
# the unit tests replay it, and add a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."

ci=0 jobs=1 merge=0 seconds=""
while [ $# -gt 0 ]; do
  case "$1" in
    --ci) ci=1 ;;
    --jobs) jobs=$2; shift ;;
    --merge) merge=1 ;;
    -h|--help) sed -n '3,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) seconds=$1 ;;
  esac
  shift
done
given=$seconds
[ -n "$seconds" ] || seconds=$([ $ci = 1 ] && echo 30 || echo 300)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz > /dev/null

failed=()
for target in archive config import listing toml; do
  run=build/fuzz/run/$target
  time=$seconds
  # The archive readers are the deepest code a hostile file reaches: twice the time, and room
  # for archives of several members.
  max_len=8192
  if [ $target = archive ]; then
    max_len=32768
    [ -z "$given" ] && [ $ci = 0 ] && time=$((seconds * 2))
  fi
  mkdir -p "$run/corpus" "$run/findings"
  # 8192 bytes reach the TOML key limit in every spelling (a key of 257 parts is 513 bytes and
  # more): the corpus holds one on each side of it. The 16 MiB file limit is for the unit tests.
  flags=(-max_total_time="$time" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048
         -print_final_stats=1 -artifact_prefix="$run/findings/")
  [ -f "tests/fuzz/$target.dict" ] && flags+=(-dict="tests/fuzz/$target.dict")
  if [ $ci = 1 ]; then flags+=(-seed=1); fi
  if [ "$jobs" -gt 1 ]; then flags+=(-fork="$jobs"); fi
  echo "== fuzz_$target: $time s"
  before=$(ls "$run/findings" | wc -l)
  status=0
  build/fuzz/fuzz/fuzz_$target "${flags[@]}" "$run/corpus" "tests/fuzz/corpus/$target" \
    > "$run/log" 2>&1 || status=$?
  grep -aE '^stat::number_of_executed_units|^#[0-9]+: cov' "$run/log" | tail -1 || true
  after=$(ls "$run/findings" | wc -l)
  if [ $status -ne 0 ] || [ "$after" -gt "$before" ]; then
    grep -aE 'broken:|ERROR:|SUMMARY:|Test unit written' "$run/log" | head -20 || true
    echo "fuzz_$target FOUND SOMETHING (exit $status); log: $run/log"
    failed+=("$target")
  fi
  if [ $merge = 1 ]; then
    build/fuzz/fuzz/fuzz_$target -merge=1 -max_len="$max_len" "tests/fuzz/corpus/$target" "$run/corpus" \
      > "$run/merge.log" 2>&1
    grep -aE 'MERGE-OUTER: [0-9]+ new files' "$run/merge.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]}"
  exit 1
fi
echo "no findings"
