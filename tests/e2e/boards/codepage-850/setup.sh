# A Western European board in code page 850: its 2.x AREA.CTL titles and, with CAPS on, its
# descriptions in capitals by CP850's own pairs (à, ã, õ and ý have capitals there, not in
# CP437), and so its CTLEXCLUDEAREA tags ("área" leaves out the area the 2.x file tags Área);
# the UTF-8 copy, the HTML page and the JSON document through CP850.
cp850() { iconv -f UTF-8 -t CP850; }
mkdir -p PT FR
printf 'SAUDACAO.TXT  saudação à moda portuguesa, põe-se ao contrário\r\n' | cp850 > PT/FILES.BBS
printf 'x' > PT/SAUDACAO.TXT
printf 'MENU.ZIP  le menu à la carte du café: crème brûlée\r\n' | cp850 > FR/FILES.BBS
printf 'x' > FR/MENU.ZIP
{
  printf 'Area PT\r\n  FileInfo Programas em português: ação\r\n  Download PT\r\nEnd Area\r\n'
  printf 'Area FR\r\n  FileInfo Fichiers français: à la carte\r\n  Download FR\r\nEnd Area\r\n'
  printf 'Area Área\r\n  FileInfo Área excluída\r\n  Download PT\r\nEnd Area\r\n'
} | cp850 > AREA.CTL
printf 'CODEPAGE 850\r\nCAPS ON\r\nBUILDAREAINDEX ON\r\nAREAFROMCTL AREA.CTL\r\n' > ORBILEX.CFG
printf 'CTLEXCLUDEAREA área\r\n' | cp850 >> ORBILEX.CFG
printf 'UTF8FNAME ALLFILES.TXT\r\nJSONFNAME ALLFILES.JSN\r\nHTMLFNAME ALLFILES.HTM\r\n' >> ORBILEX.CFG
# Every file dated a day before the run, so the documents hold the same times on every run.
find . -exec touch -h -d "@$((SOURCE_DATE_EPOCH - 86400))" {} +
