# Every area's list fails to open: one directory holds no list, the other is not there at all.
mkdir -p EMPTY
