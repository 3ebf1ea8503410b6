# Continuation lines as flowing text: joined with blanks where they share the entry's indent
# (here the 31 blanks of a list that aligns them under its description column), each line
# indented further (a menu, centred art, a tab) on a line of its own with the blanks it stands
# further in.
mkdir AREA
printf '%s\r\n' \
  'HELLO.ZIP    Greeting card maker.' \
  '                               Joined to the line above.' \
  '                               Menu:' \
  '                                 1. Cards' \
  '                                 2. Letters' \
  '                               Joined again.' \
  'ART.ZIP      Centred art' \
  '                  ***' \
  '                 *****' \
  $'\t\t\t  tabbed' \
  '             Credits follow.' \
  'PLAIN.ZIP    One line' \
  '                    and its one continuation.' >AREA/FILES.BBS
for f in HELLO.ZIP ART.ZIP PLAIN.ZIP; do printf 'x' >"AREA/$f"; touch -d @1765000000 "AREA/$f"; done
printf '%s\r\n' 'HTMLDIR WEB' 'AREAPATH AREA' 'AREANAME Layouts' >ORBILEX.CFG
