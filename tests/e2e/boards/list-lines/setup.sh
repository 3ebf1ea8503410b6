truncate -s 111 LINES/GLUED123.ZIP
truncate -s 2222 LINES/LONGFILENAME_WIN95.ZIP
truncate -s 33 LINES/LONGFILENAME
truncate -s 44 LINES/NOSUCHFILE_
truncate -s 55 LINES/TAB.ZIP
truncate -s 11934 LINES/2all.zip
truncate -s 514048 COLOUR/AmigaFax1_42.lha
truncate -s 7 COLOUR/SHORT.ZIP
