Area ONE
  FileInfo The list in its directory
  Download AREA
End Area
Area TWO
  FileInfo The list kept elsewhere
  Download AREA
  FileList LISTS\TWO.LST
End Area
