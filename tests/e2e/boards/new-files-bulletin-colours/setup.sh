# Files dated relative to the run's start (SOURCE_DATE_EPOCH from env).
set -e
now=$SOURCE_DATE_EPOCH
day=86400
truncate -s 1000 UPLOADS/OLDER.ZIP UPLOADS/NEWER.ZIP UPLOADS/STALE.ZIP
touch -d @$((now - 6 * day)) UPLOADS/OLDER.ZIP
touch -d @$((now - day)) UPLOADS/NEWER.ZIP
touch -d @$((now - 30 * day)) UPLOADS/STALE.ZIP
