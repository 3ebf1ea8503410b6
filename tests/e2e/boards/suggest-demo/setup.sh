# The demo board with uploads that no list line names yet, most carrying their own description.
set -e
cp -a "$(dirname "$0")/../../../../examples/board/." .
zip="python3 $(dirname "$0")/../../make_zip.py"
diz=$REALDATA/file_id_diz
cd FILES/UTIL
$zip SRDISK.ZIP SRDISK.EXE=@MZ FILE_ID.DIZ="$diz/srdisk-file_id.diz"
$zip USMPLAY.ZIP FILE_ID.DIZ="$diz/usmplay-FILE_ID.DIZ" USMPLAY.EXE=@MZ
$zip uniflash.zip file_id.diz="$diz/uniflash-FILE_ID.DIZ"
$zip FREECOM-PT-BR.ZIP DOCS/README=@x FILE_ID.DIZ="$diz/freecom-pt_br-file_id.diz"
$zip NODIZ.ZIP README.TXT=@hello
$zip SUBDIR.ZIP SUB/FILE_ID.DIZ=@not-this
$zip "MY FILE.ZIP" FILE_ID.DIZ=@a-name-with-a-blank
mkdir ../.7z && cp "$diz/stupidfall-FILE_ID.DIZ" ../.7z/FILE_ID.DIZ
(cd ../.7z && 7z a -bd -y -mtm=off ../UTIL/STUPIDF.7Z FILE_ID.DIZ >/dev/null) && rm -r ../.7z
printf '\x60\xea\x22\x00FILE_ID.DIZ' > UPLOAD.ARJ
