truncate -s 4567 AREA/A.ZIP
