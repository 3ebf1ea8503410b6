# The real lists laid out as a CD of 150 directories, mounted as drive E:, listed by one AREATREE
# line in a table of 200 areas.
bash "$(dirname "$0")/../../make_cd_tree.sh" "$REALDATA" CD
printf 'MAXAREAS 200\r\nBUILDAREAINDEX ON\r\nINDEXTITLE The disc\r\nAREATREE E:\\\r\n' > ORBILEX.CFG
