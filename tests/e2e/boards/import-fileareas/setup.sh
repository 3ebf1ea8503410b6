for d in arc old win cdrom nonew hide sys last legacy; do truncate -s 1000 "files/$d/$d.zip"; done
