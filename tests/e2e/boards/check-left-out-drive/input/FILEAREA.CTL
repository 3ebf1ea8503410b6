FileArea util
  Desc      Utilities
  Download  FILES\UTIL
End FileArea

FileArea cd.games
  Desc      Games on the CD-ROM
  Download  D:\GAMES
End FileArea

FileArea cd.text
  Download  e:\TEXT
  Desc      Texts on the second drive
End FileArea
