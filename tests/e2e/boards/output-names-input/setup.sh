truncate -s 10 AREA/A.ZIP
