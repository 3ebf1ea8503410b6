mkdir EMPTY  # a directory without a list: git keeps no empty directory
cd AREA
truncate -s 1 A.ZIP LONGFILENAME_WIN95.ZIP PIC1.GIF PIC2.GIF pic3.gif .hidden
mkdir SUBDIR
for i in $(seq 1 12); do truncate -s 2 "extra$i.txt"; done
cd ..
echo "a file" > NOTADIR
