# The real BFDS area with three uploads nobody listed: --suggest gives their list lines beside
# those of the area's other unlisted files.
set -e
cp -a "$(dirname "$0")/../real-bfds-area/input/." .
bash "$(dirname "$0")/../real-bfds-area/setup.sh"
zip="python3 $(dirname "$0")/../../make_zip.py"
diz=$REALDATA/file_id_diz
$zip BFDS/prodvvvf.zip FILE_ID.DIZ="$diz/prod-vvvf-FILE_ID.DIZ" VVVF.COM=@x
$zip BFDS/hamnewin.zip HAMNEW.EXE=@x FILE_ID.DIZ="$diz/hamnewinfo-FILE_ID.DIZ"
mkdir .7z && cp "$diz/edandd-FILE_ID.DIZ" .7z/FILE_ID.DIZ
(cd .7z && 7z a -bd -y -mtm=off ../BFDS/edandd10.7z FILE_ID.DIZ >/dev/null) && rm -r .7z
