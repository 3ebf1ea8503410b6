# The area control file's import with the JSON document, which names each area's tag.
truncate -s 1000 max/file/upload/upload1.zip
truncate -s 2000 max/file/upload/UP2.ZIP
truncate -s 3000 max/file/games/doom.zip
truncate -s 4000 files/utils/pkzip.exe
truncate -s 5000 files/utils/list.com
# Dated before the run, so the document does not age.
find . -type f -exec touch -d @1765000000 {} +
