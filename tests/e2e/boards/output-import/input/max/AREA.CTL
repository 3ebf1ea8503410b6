% Area control file of the demo board
; message areas and file areas share it

Area 1
    MsgInfo Sysop only
    FileInfo Excluded by its tag
    Download C:\MAX\FILE\UPLOAD\
End Area

Area 17
	MsgInfo  General chatter
	Path C:\MAX\MSG\GENERAL
	Style Squish Pvt Pub
	ACS Normal
	FileInfo First try at a title
	FILEINFO Uploads from callers
	Download C:\MAX\FILE\UPLOAD\
	Upload C:\MAX\FILE\UPLOAD\
End Area

AREA 7 PRIVATE
  fileinfo A tag of two words, excluded as a run of words
  download c:\max\file\games
end area

Area CDROM
   FileInfo Shareware CD-ROM
   Download D:\SHARE\
   FileList C:\LISTS\CDROM.BBS
End Area

Area UTILS
   ; a comment inside an area
   % and another
   FileInfo	Tabs alone do not separate a keyword
   FileInfo Utilities, list kept elsewhere
   Download C:\FILES\UTILS
   FileList C:\LISTS\UTILS.BBS
   Area NESTED
End Area

Area NOTITLE
   Download C:\MAX\FILE\GAMES
End Area

Area NODOWNLOAD
   FileInfo No download directory
End Area

Area PRIVATE
   FileInfo Excluded too
End Area

Area LAST
   FileInfo Cut short by the end of the file
   Download C:\FILES\UTILS
