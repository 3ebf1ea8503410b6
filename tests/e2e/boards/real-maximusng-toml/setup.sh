# The real areas.toml and maximus.toml in their places, sys_path set to this board, and the
# listed files as sparse files of their sizes.
mkdir -p config/areas/file
cp "$REALDATA/maximusng/areas.toml" config/areas/file/areas.toml
sed -e "s|^sys_path = .*|sys_path = '$BOARD_PATH'|" "$REALDATA/maximusng/maximus.toml" \
  > config/maximus.toml
grep -q "^sys_path = '$BOARD_PATH'\$" config/maximus.toml
truncate -s 40960 data/files/uncheck/doorkit.zip
truncate -s 202574 data/files/newup/PKZ204G.EXE
truncate -s 180000 data/files/newup/thedraw.zip
truncate -s 244163 data/files/util/arj241a.exe
truncate -s 88000 data/files/util/MAXNG.ZIP
