truncate -s 4096 AREA/A.ZIP; truncate -s 1 AREA/B.ZIP
