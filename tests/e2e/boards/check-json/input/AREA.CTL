Area MAIN
  FileInfo M„rchen °±² 
  Download AREA
End Area
Area PRIVATE
  Download PRIV
End Area
Area GAMES
  FileInfo No such directory
  Download GAMES
End Area
