#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every kind a finding or note of the check can carry in --check --json is named in the README's
# table of kinds, and the table names no kind the check lacks. The reading names the kinds of its
# own remarks (reading_observer.h).
#
#   kinds_documented.sh REPOSITORY
set -u
root=$1
used=$(perl -0777 -ne 'while (/\b(?:Report|Finding|finding|Note|area_finding)\(\s*"([a-z][a-z-]*)"/g) { print "$1\n" }
                       while (/Kind = "([a-z-]+)"/g) { print "$1\n" }' "$root"/src/check/*.cpp "$root"/src/check/*.h \
                       "$root"/src/board/reading_observer.h |
  sort -u)
table=$(sed -n '/^| Kind | Finding |$/,/^$/p' "$root/README.md" | grep '^| `' | cut -d'|' -f2 |
  grep -oE '`[a-z][a-z-]*`' | tr -d '`' | sort -u)
[ -n "$used" ] && [ -n "$table" ] || { echo "FAIL: no kinds found (used: ${used:-none})"; exit 1; }
missing=$(comm -23 <(echo "$used") <(echo "$table"))
extra=$(comm -13 <(echo "$used") <(echo "$table"))
[ -z "$missing" ] || echo "FAIL: the README's table lacks: $missing"
[ -z "$extra" ] || echo "FAIL: the README's table names kinds the check lacks: $extra"
[ -z "$missing$extra" ] && echo "PASS: $(echo "$used" | wc -l) kinds, each in the README"
[ -z "$missing$extra" ]
