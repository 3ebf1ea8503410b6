# An upload carrying its description beside files that carry none.
set -e
python3 "$(dirname "$0")/../../make_zip.py" NEW/UPLOAD.ZIP FILE_ID.DIZ=@$'An upload\r\nwith a second line'
