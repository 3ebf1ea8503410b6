# The dated files of the file-date boards: dated relative to the run's start (SOURCE_DATE_EPOCH
# from env), and at the edges of the years a DOS directory dates. Run by their setup.sh in the
# copy; the area's list AREA/FILES.BBS is written here too.
#
#   dated_files.sh
set -e
now=$SOURCE_DATE_EPOCH
day=86400
mkdir -p AREA
printf '%s\r\n' \
  'FRESH.ZIP    Uploaded yesterday' \
  'WRAP.ZIP     A description long enough to be wrapped twice: its first row breaks earlier because the date takes nine of its columns, and the rows after it begin under the description.' \
  '             A continuation line of WRAP.ZIP, begun under the description as well.' \
  'A_Very_Long_Name_1.lha  A long name stands alone on its row, the size and date follow' \
  'OLD1979.ZIP  Dated 1979-12-31: DOS has no date for it' \
  'EDGE1980.ZIP Dated 1980-01-01, the first day DOS dates' \
  'LAST2107.ZIP Dated 2107-12-31, the last day DOS dates' \
  'LATE2108.ZIP Dated 2108-01-01: no DOS date' \
  'FORTY8.ZIP   Forty-eight characters: one row to column 79....' \
  'FORTY9.ZIP   Forty-nine characters: wrapped at the last blankx' \
  'BLANK49.ZIP  A blank stands at position forty-nine of this te xt, so row one ends in column 80' \
  'BIGGEST1.ZIP A ten-digit size pushes the date one column on' > AREA/FILES.BBS
for f in FRESH.ZIP WRAP.ZIP A_Very_Long_Name_1.lha OLD1979.ZIP EDGE1980.ZIP LAST2107.ZIP \
         LATE2108.ZIP FORTY8.ZIP FORTY9.ZIP BLANK49.ZIP; do
  truncate -s 12345 AREA/$f
done
truncate -s 1234567890 AREA/BIGGEST1.ZIP
touch -d @$((now - day)) AREA/FRESH.ZIP
touch -d @$((now - 400 * day)) AREA/WRAP.ZIP AREA/FORTY*.ZIP AREA/BLANK49.ZIP AREA/BIGGEST1.ZIP
touch -d @$((now - 3 * day)) AREA/A_Very_Long_Name_1.lha
touch -d 1979-12-31T23:59:59Z AREA/OLD1979.ZIP
touch -d 1980-01-01T00:00:00Z AREA/EDGE1980.ZIP
touch -d 2107-12-31T23:59:59Z AREA/LAST2107.ZIP
touch -d 2108-01-01T00:00:00Z AREA/LATE2108.ZIP
