% FILEAREA.CTL of a board with divisions; message areas stand in it too
MsgArea General
	Desc	General chatter
	Path	msg\general
	Type	Squish
End MsgArea

FileDivisionBegin util Normal util.bbs Utilities
  FileDivisionBegin	dos	Normal	dos.bbs	DOS utilities
    FileArea arc
	Desc	Archivers ; with the DOS ones first
	Download	Files\Arc
	Upload	Files\Arc
	MenuName FILE ARCMENU
    End FileArea
    FileArea old
	Desc	Left out by its full tag
	Download	Files\Old
    End FileArea
  FileDivisionEnd
  FileArea win
	Description	Windows	utilities
	Download	Files\Win\
	FileList	Lists\Win.bbs	% the list lies elsewhere
	Barricade FILE win.bar
  End FileArea
FileDivisionEnd

FileArea cd
	Desc	The CD-ROM
	Download	Files\CDROM
	Type	Slow Staged CD
End FileArea

FileArea nonew
	ACS	Demoted
	Desc	Kept out of new-file checks
	Download	Files\NoNew
	Type	NoNew
End

FileArea hide
	Desc	Hidden from every list
	Download	Files\Hide
	Type	Hidden
End FileArea

FileArea sys
	ACS	Sysop/1234
	Desc	Sysop only
	Download	Files\Sys
End FileArea

FileArea nodl
	Desc	No download directory
End FileArea

Area LEGACY
	FileInfo A 2.x block in the same file
	Download FILES\LEGACY
End Area

fileArea last
	desc	Cut short by the end of the file
	download	files\last