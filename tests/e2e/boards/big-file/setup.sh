truncate -s 3G AREA/DVD.ISO; truncate -s 2147483647 AREA/DVD2.ISO
