#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds orbilex with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
