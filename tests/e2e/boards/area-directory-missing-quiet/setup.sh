truncate -s 1234 files/ok/A.ZIP
