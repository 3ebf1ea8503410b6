# MAXAREAS given a word, then a capacity, then another one, then again after the areas.
{
  printf 'MAXAREAS many\r\nMAXAREAS 3\r\nMAXAREAS 3\r\nMAXAREAS 4\r\n'
  for i in 1 2 3 4; do printf 'AREAPATH A\r\nAREANAME Area %d\r\n' "$i"; done
  printf 'MAXAREAS 3\r\n'
} > ORBILEX.CFG
mkdir A
