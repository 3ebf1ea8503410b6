for i in $(seq 1 101); do printf "AREAPATH A\r\nAREANAME Area %d\r\n" $i; done > ORBILEX.CFG
