# An area of 1,101 files spreads over five pages, and its 501 new files over three pages of
# new.html; the other area is empty, a third's list is missing.
mkdir -p BIG EMPTY
: >EMPTY/FILES.BBS
for i in $(seq 1 1101); do
  name=$(printf 'F%05d.ZIP' "$i")
  printf '%-12s File number %s\r\n' "$name" "$i" >>BIG/FILES.BBS
  truncate -s $((i * 977)) "BIG/$name"
  if [ "$i" -le 501 ]; then touch -d "@$((SOURCE_DATE_EPOCH - i * 60))" "BIG/$name"
  else touch -d @1700000000 "BIG/$name"; fi
done
printf '%s\r\n' 'HTMLDIR WEB' 'AREAPATH BIG' 'AREANAME Big area' 'AREAPATH EMPTY' \
  'AREANAME Empty area' 'AREAPATH GONE' 'AREANAME Gone area' >ORBILEX.CFG
