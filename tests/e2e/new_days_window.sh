# The files at the new-files window's edges, dated relative to the run's start
# (SOURCE_DATE_EPOCH from env): INSIDE.ZIP just inside a window of $1 days, OUTSIDE.ZIP a second
# before it, NOW.ZIP at the start itself. Run by a new-days board's setup.sh in its copy.
#
#   new_days_window.sh DAYS
set -e
now=$SOURCE_DATE_EPOCH
window=$(($1 * 86400))
truncate -s 100 AREA/INSIDE.ZIP
truncate -s 200 AREA/OUTSIDE.ZIP
truncate -s 300 AREA/NOW.ZIP
touch -d @$((now - window)) AREA/INSIDE.ZIP
touch -d @$((now - window - 1)) AREA/OUTSIDE.ZIP
touch -d @$now AREA/NOW.ZIP
