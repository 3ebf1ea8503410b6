# The check of a board whose code page is unknown, then given after AREAFROMCTL; with --json
# the document converts the findings' texts through the code page (the Cyrillic list names).
printf 'CODEPAGE 1251\r\nAREAFROMCTL AREA.CTL\r\nCODEPAGE 866\r\n' > ORBILEX.CFG
mkdir A
printf 'Area A\r\n  FileInfo Области\r\n  Download A\r\nEnd Area\r\n' | iconv -t CP866 > AREA.CTL
printf 'ФАЙЛ.ZIP  Нет такого файла\r\n' | iconv -t CP866 > A/FILES.BBS
