# A listed file with continuation lines (one with a free-download mark, a blank one, an indented
# one) and an upload no list line names, whose FILE_ID.DIZ has further lines.
set -e
zip="python3 $(dirname "$0")/../../make_zip.py"
truncate -s 100 AREA/A.ZIP AREA/B.ZIP
$zip AREA/U.ZIP FILE_ID.DIZ=@$'Unlisted upload\r\n  its Second line\r\n\r\n/t last'
touch -d @$((SOURCE_DATE_EPOCH - 86400)) AREA/*
