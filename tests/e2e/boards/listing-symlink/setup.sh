# The listing is a symbolic link into another directory, where its target holds an earlier
# listing; the run must replace the target and leave the link a link.
mkdir -p PUBLIC
printf 'Earlier listing\r\n' > PUBLIC/ALLFILES.BBS
ln -s PUBLIC/ALLFILES.BBS ALLFILES.BBS
