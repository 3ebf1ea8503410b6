truncate -s 10 AREA/A.ZIP
echo "a file" > NOTADIR
