truncate -s 1000 ONE/A.ZIP; truncate -s 2000 ONE/B.ZIP; truncate -s 5000000000 TWO/C.ZIP
