# The listing is still a link to its target, and no regular file took its place.
[ -L ALLFILES.BBS ] || { echo "ALLFILES.BBS is no longer a symbolic link"; exit 1; }
[ "$(readlink ALLFILES.BBS)" = PUBLIC/ALLFILES.BBS ] || { echo "the link points elsewhere"; exit 1; }
