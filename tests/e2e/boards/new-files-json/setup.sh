# Files dated relative to the run's start (SOURCE_DATE_EPOCH from env).
set -e
now=$SOURCE_DATE_EPOCH
day=86400
mkdir OUT
truncate -s 111 AREA/OLD.ZIP
truncate -s 222 AREA/NEW.ZIP
truncate -s 333 AREA/LATER.ZIP
truncate -s 444 OTHER/DUSTY.ZIP
touch -d @$((now - 7 * day - 1)) AREA/OLD.ZIP
touch -d @$((now - 7 * day)) AREA/NEW.ZIP
touch -d @$((now + 1)) AREA/LATER.ZIP
touch -d @$((now - 99 * day)) OTHER/DUSTY.ZIP
