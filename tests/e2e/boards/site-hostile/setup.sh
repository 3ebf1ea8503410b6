# The hostile board's names, descriptions, title and banner, on the web site, with a link
# template whose own text tries to leave its attribute: nothing of it may become markup. One
# more entry holds colour, a background, a window title and a device query, and so many
# continuation lines that its description is cut short.
src=$(dirname "$0")/../output-hostile
cp -a "$src/input/." .
bash "$src/setup.sh"
printf '%s\r\n' 'HTMLDIR WEB' \
  "HTMLFILEURL https://files.example/{area}/{tag}/{name}?q=\"><script>'&x={area}{nope}" \
  >>ORBILEX.CFG
printf '%s\r\n' $'LONG.ZIP     \e[1;34mblue\e[0m and \e[41mon red\e[0m, \e]0;title\a and \e[5n' >>AREA/FILES.BBS
for i in $(seq 1 520); do
  printf '             continuation %s of a description that goes on and on and on and on and on and on and on and on and on and on and on and on and on.\r\n' "$i"
done >>AREA/FILES.BBS
printf 'x' >AREA/LONG.ZIP
touch -d @1765000000 AREA/LONG.ZIP
