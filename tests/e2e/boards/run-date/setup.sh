set -e
truncate -s 10 AREA/NEW.ZIP
touch -d @$SOURCE_DATE_EPOCH AREA/NEW.ZIP
