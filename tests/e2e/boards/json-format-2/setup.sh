# A day before the run's start (SOURCE_DATE_EPOCH from env) every file is new but old.zip; the
# plain area's directory also holds a file no line names and a dot file, which is not counted.
set -e
for d in plain nonew cdrom; do
  truncate -s 1000 "files/$d/$d.zip"
  touch -d @$((SOURCE_DATE_EPOCH - 86400)) "files/$d/$d.zip"
done
truncate -s 10 files/plain/old.zip files/plain/unnamed.zip files/plain/.hidden
touch -d @$((SOURCE_DATE_EPOCH - 365 * 86400)) files/plain/old.zip
