cd AREA
for i in $(seq -w 1 12); do truncate -s 1 "EXTRA$i.TXT"; done
