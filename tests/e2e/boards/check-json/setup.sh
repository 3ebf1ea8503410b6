truncate -s 1 AREA/HERE.ZIP "AREA/$(printf 'EVIL\033[2J.TXT')" AREA/M$'\x84'RCHEN.TXT
