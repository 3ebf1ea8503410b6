truncate -s 100 AREA/A.ZIP
