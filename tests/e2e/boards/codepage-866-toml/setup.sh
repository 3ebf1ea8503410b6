# A Russian board's areas.toml (UTF-8) read into code page 866, CAPS on: its Cyrillic titles
# become CP866 bytes (a character outside CP866 becomes "?"), and the descriptions are put in
# capitals by CP866's own letter pairs (the CP437 table would turn the Cyrillic de into the ie).
cp866() { iconv -f UTF-8 -t CP866; }
mkdir -p SOFT GAMES
printf 'ARJ.EXE  архиватор для ДОС, версия 2.41\r\nDOOM.ZIP  ёлки-палки: игра для всех\r\n' |
  cp866 > SOFT/FILES.BBS
printf 'x' > SOFT/ARJ.EXE
printf 'x' > SOFT/DOOM.ZIP
printf 'TETRIS.ZIP  тетрис, Ѣ нет в 866\r\n' | sed 's/Ѣ/?/' | cp866 > GAMES/FILES.BBS
printf 'xx' > GAMES/TETRIS.ZIP
cat > areas.toml <<'TOML'
[[area]]
name = "soft"
description = "Программы для ДОС"
download = "SOFT"

[[area]]
name = "games"
description = "Игры (Ѣ и € вне 866)"
download = "GAMES"
TOML
printf 'CODEPAGE 866\r\nCAPS ON\r\nBUILDAREAINDEX ON\r\nAREAFROMCTL areas.toml\r\n' > ORBILEX.CFG
printf 'UTF8FNAME ALLFILES.TXT\r\nJSONFNAME ALLFILES.JSN\r\nHTMLFNAME ALLFILES.HTM\r\n' >> ORBILEX.CFG
# Every file dated a day before the run, so the documents hold the same times on every run.
find . -exec touch -h -d "@$((SOURCE_DATE_EPOCH - 86400))" {} +
