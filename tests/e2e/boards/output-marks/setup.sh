# Free-download marks taken off and in capitals, a missing list, every further form.
for f in A B C D E F G; do printf %s "$f" > AREA/$f.ZIP; done
mkdir OUT
touch -d @1765999999 AREA/*.ZIP
touch -d @946684800 AREA/G.ZIP
