# The real area's directory, rebuilt from its manifest as sparse files of the real sizes.
mkdir -p BFDS
while IFS=$'\t' read -r name size; do
  [ "$name" = FILES.BBS ] && continue
  truncate -s "$size" "BFDS/$name"
done < "$REALDATA/bfds_area/directory-manifest.tsv"
cp "$REALDATA/bfds_area/FILES.BBS" BFDS/FILES.BBS
