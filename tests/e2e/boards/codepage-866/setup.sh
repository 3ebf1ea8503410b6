# A Russian board in code page 866: the real CP866 description file of a file manager's add-on
# as one area's list, beside a list with Cyrillic descriptions; titles, the index title and the
# banner in CP866; the UTF-8 copy, the HTML page and the JSON document on.
cp866() { iconv -f UTF-8 -t CP866; }
bash "$(dirname "$0")/../../make_area_from_list.sh" \
  "$REALDATA/cp866/farmanager-xlat-russian.DESCRIPT.ION" XLAT
mkdir NEWS
printf 'NODELIST.Z26  Список узлов сети ФидоНет, неделя 26\r\n' | cp866 > NEWS/FILES.BBS
printf '              | Полный список, все зоны\r\n' | cp866 >> NEWS/FILES.BBS
printf 'ЖУРНАЛ.TXT    Электронный журнал "Ёжик", выпуск №5\r\n' | cp866 >> NEWS/FILES.BBS
printf 'MISSING.ZIP   Этого файла нет\r\n' | cp866 >> NEWS/FILES.BBS
truncate -s 123456 NEWS/NODELIST.Z26
# A name as the host stores it: CP866 bytes where names are bytes; under Windows (Wine maps its
# UTF-8 names to UTF-16) the Cyrillic letters themselves, which the host names through CP866.
if [ -n "${ORBILEX_EMULATOR:-}" ]; then
  printf 'журнал' > NEWS/ЖУРНАЛ.TXT
else
  printf 'журнал' > "NEWS/$(printf 'ЖУРНАЛ.TXT' | cp866)"
fi
printf 'Добро пожаловать на станцию 2:5020/1!\r\n' | cp866 > BANNER.TXT
{
  printf 'CODEPAGE 866\r\nBANNERFILE BANNER.TXT\r\nBUILDAREAINDEX ON\r\nSHOWBYTESAREA ON\r\n'
  printf 'INDEXTITLE Файловые области станции\r\n'
  printf 'SBSTRING1 В этой области\r\nSBSTRING2 байт в\r\nSBSTRING3 файлах\r\n'
  printf 'AREAPATH XLAT\r\nAREANAME Раскладка клавиатуры\r\n'
  printf 'AREAPATH NEWS\r\nAREANAME Новости сети\r\n'
  printf 'UTF8FNAME ALLFILES.TXT\r\nHTMLFNAME ALLFILES.HTM\r\nJSONFNAME ALLFILES.JSN\r\n'
} | cp866 > ORBILEX.CFG
# Every file dated a day before the run, so the documents hold the same times on every run.
find . -exec touch -h -d "@$((SOURCE_DATE_EPOCH - 86400))" {} +
