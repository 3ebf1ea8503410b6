# SPDX-License-Identifier: MIT
# Shared by the scripts in this folder; source it after setting root to the source tree.

# Installs the Debian packages named that are not installed yet.
ensure_packages() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Sets orbilex to $ORBILEX, or else builds the release binary (its log shown only when the build
# fails) and sets orbilex to it.
release_orbilex() {
  orbilex=${ORBILEX:-}
  [ -z "$orbilex" ] || return 0
  local log
  log=$(mktemp)
  if ! (cd "$root" && cmake --preset release && cmake --build --preset release --target orbilex) \
    >"$log" 2>&1; then
    cat "$log"
    exit 1
  fi
  rm -f "$log"
  orbilex=$root/build/release/orbilex
}

# Copies the demo board into a fresh temporary directory, work (named after $1), removed at the
# end, so that a run of it writes nothing into the source tree.
copy_demo_board() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-$1.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cp -a "$root/examples/board/." "$work/"
}

# Runs $orbilex on the copy with COLOR.CFG; it must end with status 0 and write the file $2. $1
# names the script and $3 the file in the message when it does not.
run_demo_board() {
  local status=0
  (cd "$work" && ORBILEX_DRIVE_C="$work" "$orbilex" COLOR.CFG >console.log) || status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$work/$2" ]; then
    cat "$work/console.log"
    echo "$1: orbilex ended with status $status and no $3" >&2
    exit 1
  fi
}

# Starts Wine on the prefix $1, quiet and in a UTF-8 locale (Wine stores Windows names on the disk
# in the locale's character set: a UTF-8 one holds every name). Sets wine, and wine_stop to the
# command that the script's EXIT trap runs to stop the server.
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all LC_ALL=C.UTF-8
  wine=$(command -v wine || echo /usr/lib/wine/wine64)
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  mkdir -p "$WINEPREFIX"
  # One server for the whole run spares each process a server start; one that already runs for
  # this prefix is used as it is, and left running.
  wine_stop=true
  if "$wineserver" -p 2>/dev/null; then
    wine_stop='"$wineserver" -k 2>/dev/null || true'
  fi
  # The first start makes the prefix (a few seconds, with notes on standard error) and starts
  # Wine's helper processes, which keep the standard output of the process that started them:
  # done here, so that no later output waits on them.
  "$wine" wineboot >/dev/null 2>&1
}

# Installs the npm packages named, each at its exact version (name@1.2.3), once into a folder of
# the build tree of their own, and sets npm_dir to it; a script run from there imports them.
# Browsers are never downloaded: the tests drive Debian's chromium.
npm_tools() {
  command -v npm >/dev/null && command -v node >/dev/null || ensure_packages nodejs npm
  npm_dir=$root/build/npm/$(printf '%s_' "$@" | tr '@/' '-+')
  [ -d "$npm_dir/node_modules" ] && return 0
  mkdir -p "$npm_dir"
  echo '{"private": true}' >"$npm_dir/package.json"
  if ! (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --save-exact \
    "$@") >"$npm_dir/npm.log" 2>&1; then
    cat "$npm_dir/npm.log"
    rm -rf "$npm_dir/node_modules"
    exit 1
  fi
}
