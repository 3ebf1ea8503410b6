# The demo board in colour with every further form of the listing. The files' times are set
# relative to the run's SOURCE_DATE_EPOCH, so the JSON document does not age.
cp -a "$(dirname "$0")/../../../../examples/board/." .
printf 'UTF8FNAME ALLFILES.UTF\r\nHTMLFNAME ALLFILES.HTM\r\nJSONFNAME ALLFILES.JSN\r\n' >>COLOR.CFG
now=1766000000
hours=1
for f in FILES/*/*; do
  touch -d "@$((now - hours * 3600))" "$f"
  hours=$((hours * 3 + 1))
done
