# A list that is a directory, a dangling link, a link to itself, and a link loop in an area path.
mkdir -p LISTDIR/FILES.BBS
ln -s NOWHERE.BBS DANGLING/FILES.BBS
ln -s FILES.BBS SELFLOOP/FILES.BBS
ln -s LOOP LOOP
