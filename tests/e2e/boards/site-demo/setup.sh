# The demo board in colour with its web site, over an earlier site: the earlier manifest names a
# page the new site no longer has (removed), a path outside the directory and a sysop's page
# (neither is a name the site writes: both stay), and the sysop's own file stays as it is.
cp -a "$(dirname "$0")/../../../../examples/board/." .
printf 'HTMLDIR SITE\r\nHTMLFILEURL files/{area}/{name}\r\nNEWDAYS 2\r\n' >>COLOR.CFG
now=$SOURCE_DATE_EPOCH
hours=1
for f in FILES/*/*; do
  touch -d "@$((now - hours * 3600))" "$f"
  hours=$((hours * 3 + 1))
done
mkdir SITE
printf 'old page\n' >SITE/area-9.html
printf 'old page\n' >SITE/area-1-2.html
printf 'my own page\n' >SITE/about.html
printf 'area-9.html\narea-1-2.html\n../COLOR.CFG\nABOUT.HTML\nindex.html\n' >SITE/.orbilex-site
