# The real control file, and the listed files as sparse files of their sizes.
cp "$REALDATA/maximus3/FILEAREA.CTL" FILEAREA.CTL
truncate -s 12345 file/uncheck/newgame.zip
truncate -s 202574 file/newup/pkz204g.exe
truncate -s 150000 file/newup/LIST90.ZIP
truncate -s 244163 file/util/ARJ241A.EXE
truncate -s 150000 file/util/list90.zip
truncate -s 1500000 file/max/max303.zip
truncate -s 300000 file/max/Squish.Zip
