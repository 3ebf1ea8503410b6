truncate -s 10 files/one/ONE.ZIP
