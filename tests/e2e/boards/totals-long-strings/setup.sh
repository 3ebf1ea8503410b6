truncate -s 1234 AREA/A.ZIP
