# The real filearea.ctl in its place, and the areas of real-maximusng-toml where it looks.
here=$(dirname "${BASH_SOURCE[0]}")
mkdir -p config/legacy spool
cp "$REALDATA/maximusng/filearea.ctl" config/legacy/filearea.ctl
cp -a "$here/../real-maximusng-toml/input/data/files" spool/file
truncate -s 40960 spool/file/uncheck/doorkit.zip
truncate -s 202574 spool/file/newup/PKZ204G.EXE
truncate -s 180000 spool/file/newup/thedraw.zip
truncate -s 244163 spool/file/util/arj241a.exe
truncate -s 88000 spool/file/util/MAXNG.ZIP
