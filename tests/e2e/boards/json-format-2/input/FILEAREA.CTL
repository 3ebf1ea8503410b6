FileArea plain
  Desc  Plain area
  Download files\plain
End FileArea
FileArea nonew
  Desc  Not checked for new files
  Download files\nonew
  Type  NoNew
End FileArea
FileArea cd
  Desc  On a CD-ROM
  Download files\cdrom
  Type  CD
End FileArea
