truncate -s 1000 max/file/upload/upload1.zip
truncate -s 2000 max/file/upload/UP2.ZIP
truncate -s 3000 max/file/games/doom.zip
truncate -s 4000 files/utils/pkzip.exe
truncate -s 5000 files/utils/list.com
