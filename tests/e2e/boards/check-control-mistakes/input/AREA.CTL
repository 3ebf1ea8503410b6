; 2.x blocks
Area UP
  FileInfo 	
  Download ONE
  FileList 	
End Area
Area 	
  FileInfo An area without its tag
  Download ONE
End Area
Area TWO
  FileInfo A download without its directory
  Download 	
End Area
% 3.x blocks
FileArea Three
	Desc
	Download	THREE
End FileArea
FileArea	% without its name
	Desc A file area without its name
	Download THREE
End
FileArea Four
	Description	  
	Download
	FileList ; the list
End
FileArea Five
	Desc The last area, read as a run reads it
	Download THREE
End
