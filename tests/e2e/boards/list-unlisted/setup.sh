# The demo board with LISTUNLISTED: the uploads that no list line names follow each area's listed
# files in the listing, the HTML page and the JSON document. The HTML page is kept in a download
# area, where an earlier run left it: the run's own outputs are never listed. The files' times
# are set relative to the run's SOURCE_DATE_EPOCH, so the JSON document does not age.
set -e
cp -a "$(dirname "$0")/../../../../examples/board/." .
printf 'LISTUNLISTED ON\r\nUNLISTEDTEXT Uploaded, not described yet\r\nHTMLFNAME FILES\\TEXT\\ALLFILES.HTM\r\nJSONFNAME ALLFILES.JSN\r\n' >>ORBILEX.CFG
zip="python3 $(dirname "$0")/../../make_zip.py"
diz=$REALDATA/file_id_diz
$zip FILES/UTIL/SRDISK.ZIP SRDISK.EXE=@MZ FILE_ID.DIZ="$diz/srdisk-file_id.diz"
$zip "FILES/UTIL/MY FILE.ZIP" FILE_ID.DIZ=@"Listed: only a list line cannot name it"
$zip FILES/GAMES/FALLING.ZIP FILE_ID.DIZ="$diz/falling-old-ladies-FILE_ID.DIZ"
$zip FILES/GAMES/NODIZ.ZIP GAME.EXE=@MZ
echo "an earlier run's page" > FILES/TEXT/ALLFILES.HTM
printf 'x' > "FILES/TEXT/BELL"$'\a'".TXT"
now=1766000000
hours=1
for f in FILES/*/*; do
  touch -d "@$((now - hours * 3600))" "$f"
  hours=$((hours * 3 + 1))
done
