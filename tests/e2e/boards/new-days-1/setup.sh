# The window's edges, relative to the run's start (SOURCE_DATE_EPOCH from env).
set -e
mkdir -p PUBLIC
now=$SOURCE_DATE_EPOCH
window=$((1 * 86400))
truncate -s 100 AREA/INSIDE.ZIP
truncate -s 200 AREA/OUTSIDE.ZIP
truncate -s 300 AREA/NOW.ZIP
touch -d @$((now - window)) AREA/INSIDE.ZIP
touch -d @$((now - window - 1)) AREA/OUTSIDE.ZIP
touch -d @$now AREA/NOW.ZIP
