# Names an uploader could give on a POSIX host; git keeps none of them.
cd AREA
truncate -s 1 PLAIN.ZIP "$(printf 'ROW\r\nPLAIN.ZIP      99 forged.TXT')" "$(printf 'CLEAR\033[2J.TXT')" \
  "$(printf 'CLIP\033]52;c;QUJD\a.TXT')" "$(printf 'END\032.TXT')" "$(printf 'DEL\177.TXT')" \
  "$(printf 'TAB\tNAME.ZIP')" PLAIN.TXT
