#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lighthouse 12.2.3 (npm, pinned; Debian's chromium as CHROME_PATH) on the web site (HTMLDIR) of
# a generated board of 100 areas of 2,000 files, served from 127.0.0.1 by python3's http.server
# (uncompressed, as the most plain server serves it), bounded in time and stopped at the end:
# the index, an area's first page and new.html, mobile form factor (Lighthouse's default).
# Performance, accessibility and best practices must each score at least 0.95. Prints the
# scores, one page a line.
#   scripts/lighthouse-site.sh [AREAS FILES_PER_AREA]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
source "$root/scripts/lib-site.sh"

bash "$root/scripts/install-deps.sh"
npm_tools lighthouse@12.2.3
release_site_tools
work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-lighthouse.XXXXXX")
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
large_site "${1:-100}" "${2:-2000}"

# A free port of the loopback interface, then the server on it, for at most 15 minutes.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
timeout 900 python3 -m http.server --bind 127.0.0.1 --directory "$work/large/SITE" "$port" \
  >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

export CHROME_PATH=${CHROME_PATH:-$(command -v chromium || command -v chromium-browser)}
failed=0
for page in index.html area-1.html new.html; do
  report=$work/${page%.html}.json
  "$npm_dir/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/$page" --quiet \
    --only-categories=performance,accessibility,best-practices --output=json \
    --output-path="$report" --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
    >"$work/lighthouse.log" 2>&1 || { cat "$work/lighthouse.log"; exit 1; }
  node -e '
    const report = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const scores = Object.values(report.categories).map((c) => [c.id, c.score]);
    console.log(process.argv[2] + ": " + scores.map(([id, s]) => id + " " + s.toFixed(2)).join(", "));
    for (const [id, s] of scores) if (!(s >= 0.95)) { console.log("FAIL: " + id + " below 0.95"); process.exitCode = 1; }
  ' "$report" "$page" || failed=1
done
exit $failed
