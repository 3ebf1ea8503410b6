#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds orbilex.exe and its unit tests for 64-bit Windows and runs every test under Wine:
# the unit tests, and the fixture boards against orbilex.exe (those marked posix-only stay out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/lib.sh
bash scripts/install-deps.sh
ensure_packages g++-mingw-w64-x86-64 wine64 wine groff-base

# The same prefix, quiet and locale as the windows test preset's.
start_wine "$root/build/windows/wine"
trap "$wine_stop" EXIT

cmake --preset windows >/dev/null
cmake --build --preset windows
# Wine itself now and then fails as a process exits ("Inconsistency detected by ld.so" after the
# test has passed): a test that fails is run again, up to three times, before it counts.
ctest --preset windows --repeat until-pass:3
