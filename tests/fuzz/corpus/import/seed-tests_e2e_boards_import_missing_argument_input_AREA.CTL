Area ONE
  FileInfo 	
  Download X
End Area
