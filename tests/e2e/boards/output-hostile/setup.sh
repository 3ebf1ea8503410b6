# Names, descriptions, titles and a banner written to break out of an HTML page or a JSON
# string. File names with "<", ">" and quotes exist only on POSIX file systems.

for name in '<script>.zip' '"q".zip' "it's.zip" 'a&b.zip' $'caf\x82.zip' $'\xC9\xCD\xBB.txt' \
  'plain.zip'; do
  printf 'x' > "AREA/$name"
  touch -d @1765000000 "AREA/$name"
done
