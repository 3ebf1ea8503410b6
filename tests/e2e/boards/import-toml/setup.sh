for d in dos win cd mrchen hide sys abs; do truncate -s 2000 "files/$d/$d.zip"; done
