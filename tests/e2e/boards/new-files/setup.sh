# Files dated relative to the run's start (SOURCE_DATE_EPOCH from env), so the board never ages:
# everything a year old, then the files around the window of seven days.
set -e
now=$SOURCE_DATE_EPOCH
day=86400
truncate -s 1000 MIXED/OLD.ZIP
truncate -s 20700 MIXED/EDGE.ZIP
truncate -s 300 MIXED/ANCIENT.ZIP
truncate -s 4000 MIXED/FUTURE.ZIP
truncate -s 13800 MIXED/LAST.ZIP
truncate -s 50 OLDONLY/STALE.ZIP
truncate -s 60 OLDONLY/DUSTY.ZIP
truncate -s 65536 LATEST/FRESH.ZIP
find . -type f -exec touch -d @$((now - 365 * day)) {} +
touch -d @$((now - 7 * day - 1)) MIXED/OLD.ZIP
touch -d @$((now - 7 * day)) MIXED/EDGE.ZIP
touch -d @$((now + 3600)) MIXED/FUTURE.ZIP
touch -d @$((now - 1)) MIXED/LAST.ZIP
touch -d @$((now - 8 * day)) OLDONLY/STALE.ZIP
touch -d @$((now - 3650 * day)) OLDONLY/DUSTY.ZIP
touch -d @$((now - 3600)) LATEST/FRESH.ZIP
