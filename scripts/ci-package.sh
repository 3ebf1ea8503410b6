#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ships orbilex the way a sysop gets it, and checks every step:
#  1. the manual page renders with groff without a word on standard error, and it names the same
#     options and configuration keywords as "orbilex --help" and the example configuration;
#  2. the release build (build/package) is packaged with "cpack -G DEB", lintian finds neither an
#     error nor a warning in it, it is installed with dpkg -i, the installed orbilex answers
#     --version and builds the demo board's listings exactly as the build tree's binary does, and
#     the package is removed again;
#  3. when ansilove is at hand, docs/listing.png is what scripts/render-picture.sh makes now.
# Needs root or sudo for dpkg. An orbilex package installed before the run is refused, not replaced.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
fail() {
  echo "ci-package: $*" >&2
  exit 1
}

bash scripts/install-deps.sh
missing=()
for p in groff-base dpkg-dev file lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orbilex-package.XXXXXX")
installed=no
cleanup() {
  if [ "$installed" = yes ]; then $sudo dpkg -r orbilex >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The release configuration in a tree of its own, without the tests: the package holds the
# program alone, and the tests have their own run.
echo "== release build"
tree=$root/build/package
{ cmake --preset release -B "$tree" -DORBILEX_TESTS=OFF && cmake --build "$tree"; } \
  >"$work/build.log" 2>&1 || {
  cat "$work/build.log"
  fail "the release build failed"
}
built=$tree/orbilex
version=$("$built" --version)
[ "$version" = "orbilex $(sed -n 's/^project(orbilex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  fail "--version says '$version', not the project's version"

echo "== manual page"
man_page=docs/orbilex.1
if ! groff -man -Tutf8 -ww "$man_page" >"$work/man.txt" 2>"$work/man.err" || [ -s "$work/man.err" ]; then
  cat "$work/man.err"
  fail "groff warns about $man_page"
fi
grep -q "^\.TH ORBILEX 1 \"[^\"]*\" \"$version\"" "$man_page" ||
  fail "$man_page does not carry the version '$version' in its .TH line"
# Plain text of the rendered page: no bold or underline overstrikes.
groff -man -Tutf8 -P-cbou "$man_page" >"$work/man.plain" 2>/dev/null
"$built" --help >"$work/help.txt"
awk 'length($0) > 79 { print; bad = 1 } END { exit bad }' "$work/help.txt" ||
  fail "--help has lines wider than 79 columns"

# Options: every --word that either text names.
grep -oE -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u >"$work/help.options"
grep -oE -- '--[a-z][a-z-]*' "$work/man.plain" | sort -u >"$work/man.options"
diff -u --label "--help" --label "$man_page" "$work/help.options" "$work/man.options" ||
  fail "--help and the manual page name different options"
# And each of them is one the command line knows (its table of words in src/driver).
while read -r option; do
  grep -qF -- "\"$option" src/driver/command_line.cpp ||
    fail "--help names $option, which the command line does not know"
done <"$work/help.options"
# Short options: every -x of the help's usage and option lines, each also in the manual page.
grep -oE -- '(^|[ [|])-[a-zA-Z]\b' "$work/help.txt" | grep -oE -- '-[a-zA-Z]' | LC_ALL=C sort -u \
  >"$work/help.short"
grep -oE -- '(^|[ [|,])-[a-zA-Z]\b' "$work/man.plain" | grep -oE -- '-[a-zA-Z]' | LC_ALL=C sort -u \
  >"$work/man.short"
[ "$(cat "$work/help.short")" = "$(printf -- '-V\n-h\n-q')" ] ||
  fail "--help names short options other than -V, -h and -q: $(tr '\n' ' ' <"$work/help.short")"
[ -z "$(LC_ALL=C comm -23 "$work/help.short" "$work/man.short")" ] ||
  fail "the manual page lacks short options that --help names"

# Configuration keywords: the block of --help that groups them, the manual page's CONFIGURATION
# entries, and the command lines of the example configuration (AREAFROMCTL and AREATREE stand
# there behind a comment mark, since they would replace or add to the example's areas).
sed -n '/^Configuration keywords/,/^$/p' "$work/help.txt" | tail -n +2 |
  grep -oE '\b[A-Z][A-Z0-9]{3,}\b' | sort >"$work/help.keywords"
sed -n '/^\.SH CONFIGURATION/,/^\.SH /p' "$man_page" | sed -n 's/^\.BI \([A-Z0-9]*\) .*/\1/p' |
  sort >"$work/man.keywords"
tr -d '\r' <examples/ORBILEX-EXAMPLE.CFG |
  sed -n -e 's/^\([A-Z][A-Z0-9]*\) .*/\1/p' -e 's/^; \(AREAFROMCTL\|AREATREE\) .*/\1/p' |
  sort -u >"$work/example.keywords"
# The keywords the configuration reader knows: the names of its keyword table.
sed -n '/^constexpr KeywordAction kKeywords\[\] = {/,/^};/p' src/board/configuration.cpp |
  grep -oE '\{\{"[A-Z][A-Z0-9]*"' | tr -d '{"' | sort >"$work/table.keywords"
[ -s "$work/table.keywords" ] || fail "no keyword table found in src/board/configuration.cpp"
[ "$(sort -u "$work/help.keywords" | wc -l)" -eq "$(wc -l <"$work/help.keywords")" ] ||
  fail "--help names a keyword twice"
diff -u --label "the keyword table" --label "--help" "$work/table.keywords" "$work/help.keywords" ||
  fail "--help does not name each keyword the configuration reader knows"
diff -u --label "--help" --label "$man_page" "$work/help.keywords" "$work/man.keywords" ||
  fail "--help and the manual page name different keywords"
diff -u --label "--help" --label ORBILEX-EXAMPLE.CFG "$work/help.keywords" "$work/example.keywords" ||
  fail "the example configuration does not hold every keyword"
if [ "$(grep -c $'\r$' examples/ORBILEX-EXAMPLE.CFG)" -ne "$(wc -l <examples/ORBILEX-EXAMPLE.CFG)" ] ||
  [ "$(tail -c 2 examples/ORBILEX-EXAMPLE.CFG | od -An -tx1 | tr -d ' ')" != 0d0a ]; then
  fail "examples/ORBILEX-EXAMPLE.CFG must end every line with CR LF"
fi

echo "== Debian package"
(cd "$tree" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  fail "cpack failed"
}
deb=$(ls "$work"/deb/orbilex_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/contents"
for f in ./usr/bin/orbilex ./usr/share/man/man1/orbilex.1.gz ./usr/share/doc/orbilex/copyright \
  ./usr/share/doc/orbilex/changelog.gz ./usr/share/doc/orbilex/ORBILEX-EXAMPLE.CFG \
  ./usr/share/doc/orbilex/orbilex-json.schema.json ./usr/share/doc/orbilex/board/ORBILEX.CFG \
  ./usr/share/doc/orbilex/board/COLOR.CFG ./usr/share/doc/orbilex/board/FILES/UTIL/FILES.BBS \
  ./usr/lib/systemd/system/orbilex@.service ./usr/lib/systemd/system/orbilex@.timer; do
  grep -qxF "$f" "$work/contents" || fail "the package lacks $f"
done
[ "$(dpkg-deb --field "$deb" Maintainer)" = "Orbilex developers <orbilex@example.org>" ] ||
  fail "wrong Maintainer field"
changelog_version=$(sed -n '1s/^orbilex (\([^)]*\)).*/\1/p' packaging/deb/changelog)
[ "orbilex $changelog_version" = "$version" ] ||
  fail "packaging/deb/changelog's latest entry is $changelog_version, not the project's version"
# Debian's own checks of the package: an error or a warning fails (informational notes do not).
lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings in $(basename "$deb")"
echo "lintian: no error, no warning"

if dpkg-query -W -f='${Status}' orbilex 2>/dev/null | grep -q 'install ok installed'; then
  fail "an orbilex package is installed already; remove it first (dpkg -r orbilex)"
fi
$sudo dpkg -i "$deb"
installed=yes
[ "$(command -v orbilex)" = /usr/bin/orbilex ] || fail "orbilex is not /usr/bin/orbilex on PATH"
[ "$(/usr/bin/orbilex --version)" = "$version" ] || fail "the installed orbilex is not $version"
# The nightly service and timer: valid units, and nothing enables them.
if command -v systemd-analyze >/dev/null; then
  units=$work/units
  mkdir -p "$units"
  cp /usr/lib/systemd/system/orbilex@.service /usr/lib/systemd/system/orbilex@.timer "$units/"
  SYSTEMD_UNIT_PATH=$units: systemd-analyze verify --man=no \
    "$units/orbilex@srv-bbs.service" "$units/orbilex@srv-bbs.timer" ||
    fail "systemd-analyze finds faults in the nightly units"
  echo "systemd units: orbilex@.service and orbilex@.timer verified, not enabled"
fi
[ -z "$(find /etc/systemd/system -name 'orbilex@*' 2>/dev/null)" ] ||
  fail "installing the package enabled the nightly timer"
echo "installed: $(/usr/bin/orbilex --version)"
if command -v man >/dev/null; then
  [ "$(man -w orbilex)" = /usr/share/man/man1/orbilex.1.gz ] || fail "man does not find orbilex(1)"
fi

# The demo board as installed (a dpkg path-exclude may keep the docs out: then as packaged), run in
# copies by the installed binary and by the build tree's, with every configuration it offers.
board=/usr/share/doc/orbilex/board
if [ ! -f "$board/ORBILEX.CFG" ]; then
  dpkg-deb -x "$deb" "$work/unpacked"
  board=$work/unpacked/usr/share/doc/orbilex/board
  echo "the docs were not installed (dpkg path-exclude?): using the packaged board"
fi
example=$(dirname "$board")/ORBILEX-EXAMPLE.CFG
for config in ORBILEX.CFG COLOR.CFG ORBILEX-EXAMPLE.CFG; do
  for who in installed built; do
    dir=$work/$who-$config
    mkdir -p "$dir"
    cp -a "$board/." "$dir/"
    cp "$example" "$dir/"
    binary=/usr/bin/orbilex
    [ "$who" = built ] && binary=$built
    status=0
    (cd "$dir" && ORBILEX_DRIVE_C="$dir" "$binary" "$config" >console.log) || status=$?
    [ "$status" -eq 0 ] || {
      cat "$dir/console.log"
      fail "$who orbilex $config ended with status $status"
    }
    [ -s "$dir/ALLFILES.BBS" ] || fail "$who orbilex $config wrote no listing"
  done
  cmp "$work/installed-$config/ALLFILES.BBS" "$work/built-$config/ALLFILES.BBS" ||
    fail "the installed orbilex lists the demo board ($config) otherwise than the build"
  grep -q ' files found !' "$work/installed-$config/console.log" ||
    fail "the installed orbilex listed no area of $config"
  echo "demo board, $config: $(grep -c ' files found !' "$work/installed-$config/console.log") areas," \
    "$(wc -c <"$work/installed-$config/ALLFILES.BBS") bytes of listing"
done

# The installed program's check of the demo board: its one missing and one unlisted file.
dir=$work/installed-check
mkdir -p "$dir"
cp -a "$board/." "$dir/"
status=0
(cd "$dir" && ORBILEX_DRIVE_C="$dir" /usr/bin/orbilex --check ORBILEX.CFG >check.log) || status=$?
[ "$status" -eq 1 ] && grep -q 'GONE.ZIP is not in the directory' "$dir/check.log" &&
  grep -q 'NOTLISTD.TXT is in the directory, but no list line names it' "$dir/check.log" || {
  cat "$dir/check.log"
  fail "the installed orbilex --check does not find the demo board's missing and unlisted files"
}
[ ! -e "$dir/ALLFILES.BBS" ] || fail "orbilex --check wrote a listing"
echo "demo board, --check: $(tail -1 "$dir/check.log")"

if command -v ansilove >/dev/null; then
  echo "== picture"
  ORBILEX=/usr/bin/orbilex bash scripts/render-picture.sh "$work/listing.png" >/dev/null
  cmp -s "$work/listing.png" docs/listing.png ||
    fail "docs/listing.png is not the current listing: run scripts/render-picture.sh"
  echo "docs/listing.png is the current demo board's colour listing"
fi

$sudo dpkg -r orbilex
installed=no
[ ! -e /usr/bin/orbilex ] || fail "dpkg -r left /usr/bin/orbilex behind"
! dpkg-query -W -f='${Status}' orbilex 2>/dev/null | grep -q 'install ok installed' ||
  fail "the package is still installed"
echo "ci-package: built, installed, run and removed $(basename "$deb")"
