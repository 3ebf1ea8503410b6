#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and testing orbilex needs on a Debian machine, when it is missing.
set -euo pipefail
# nlohmann-json3-dev: the JSON output; libtomlplusplus-dev: the areas.toml import (both used
# header-only); chromium: the HTML page checked in a real browser (and nodejs with npm, which
# fetch puppeteer-core and Lighthouse for the web site's checks); strace and tmux: the fault
# and terminal tests; libarchive-dev: the descriptions inside uploads (FILE_ID.DIZ), with
# python3, zip, p7zip-full, gcab and genisoimage making the test archives; python3-jsonschema:
# every JSON document the tests make checked against docs/orbilex-json.schema.json.
packages=(cmake g++ ninja-build libgtest-dev time strace tmux nlohmann-json3-dev
          libtomlplusplus-dev chromium libarchive-dev python3 zip p7zip-full gcab genisoimage
          python3-jsonschema)
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
