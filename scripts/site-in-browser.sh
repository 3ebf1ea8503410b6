#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web site (HTMLDIR) in Debian's chromium, driven by puppeteer-core (no browser download):
# the fixture boards' sites (the hostile board's among them), the demo board's and a generated
# board of 100 areas of 2,000 files. Every page must load with all its entries, without a
# console error or a CSP violation, no wider than a 400 px viewport, with only the site's own
# elements, attributes, scripts and links (tests/outputs/site/site_in_browser.mjs).
#   scripts/site-in-browser.sh [AREAS FILES_PER_AREA]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib.sh"
source "$root/scripts/lib-site.sh"

bash "$root/scripts/install-deps.sh"
npm_tools puppeteer-core@23.9.0
release_site_tools
work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-site-browser.XXXXXX")
trap 'rm -rf "$work"' EXIT

fixture_sites
demo_site
large_site "${1:-100}" "${2:-2000}"
sites=("$work/demo/SITE=files/" "$work/large/SITE")
for dir in "$work"/fixtures/*; do
  case $dir in
    */site-hostile) sites+=("$dir=https://files.example/") ;;
    */site-demo) sites+=("$dir=files/") ;;
    *) sites+=("$dir") ;;
  esac
done
cp "$root/tests/outputs/site/site_in_browser.mjs" "$npm_dir/"
CHROME_PATH=$(command -v chromium || command -v chromium-browser) \
  node "$npm_dir/site_in_browser.mjs" "${sites[@]}"
