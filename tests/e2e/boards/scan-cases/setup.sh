truncate -s 13800 TIMES/ONE.ZIP
truncate -s 1000000 TIMES/TWO.ZIP
truncate -s 14030 TIMES/THREE.ZIP
truncate -s 20700 MISSING/HERE.ZIP
truncate -s 65536 DUPES/SAME.ZIP
cd LOOKUPS
truncate -s 1 LOWER.ZIP
truncate -s 2 Mixed.Zip
truncate -s 3 wild.card
truncate -s 4 TRAIL.ZIP
truncate -s 5 LONGFILENAME
truncate -s 11934 2all.zip
truncate -s 7 SPACE.ZIP
mkdir SUB && truncate -s 8 SUB/X.ZIP
truncate -s 9 TAB.ZIP
