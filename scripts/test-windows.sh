#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds orbilex.exe and its unit tests for 64-bit Windows and runs every test under Wine:
# the unit tests, and the fixture boards against orbilex.exe (those marked posix-only stay out).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
packages=(g++-mingw-w64-x86-64 wine64 wine groff-base)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The same prefix, quiet and locale as the windows test preset's (Wine stores Windows names on the
# disk in the locale's character set: a UTF-8 one holds every name).
export WINEPREFIX=$PWD/build/windows/wine WINEDEBUG=-all LC_ALL=C.UTF-8
wine=$(command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
mkdir -p "$WINEPREFIX"
# One server for the whole run spares each test's process a server start; one that already
# runs for this prefix is used as it is, and left running.
if "$wineserver" -p 2>/dev/null; then
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
fi
# The first start makes the prefix (a few seconds, with notes on standard error) and starts Wine's
# helper processes, which keep the standard output of the process that started them: done here,
# so that no test's output waits on them.
"$wine" wineboot >/dev/null 2>&1

cmake --preset windows >/dev/null
cmake --build --preset windows
# Wine itself now and then fails as a process exits ("Inconsistency detected by ld.so" after the
# test has passed): a test that fails is run again, up to three times, before it counts.
ctest --preset windows --repeat until-pass:3
