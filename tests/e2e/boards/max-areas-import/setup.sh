# MAXAREAS 2 before an area control file of three areas: the third is left out with the warning
# naming 2.
printf 'MAXAREAS 2\r\nAREAFROMCTL AREA.CTL\r\nBUILDAREAINDEX ON\r\n' > ORBILEX.CFG
for a in ONE TWO THREE; do
  mkdir "$a"
  printf '%s.ZIP  The %s file\r\n' "$a" "$a" > "$a/FILES.BBS"
  printf 'x' > "$a/$a.ZIP"
  printf 'Area %s\r\n  FileInfo Area %s\r\n  Download %s\r\nEnd Area\r\n' "$a" "$a" "$a" >> AREA.CTL
done
