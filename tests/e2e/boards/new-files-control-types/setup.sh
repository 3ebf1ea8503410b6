# Every file new: a day before the run's start (SOURCE_DATE_EPOCH from env).
set -e
for d in plain nonew cdrom; do
  truncate -s 1000 "files/$d/$d.zip"
  touch -d @$((SOURCE_DATE_EPOCH - 86400)) "files/$d/$d.zip"
done
