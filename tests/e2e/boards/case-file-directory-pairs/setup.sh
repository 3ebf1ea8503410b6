# Each area's directory has a regular file beside it whose name differs only in letter case, at
# one, two and three levels: the lookups must search the directory, not stop at the file. Made
# here, as a checkout on a system that ignores letter case could not hold both names.
mkdir -p top FILES/sw87/DEEP
printf 'a file, not the area\n' > Top
printf 'a file, not the area\n' > FILES/Sw87
printf 'a file, not the area\n' > FILES/sw87/Deep
printf 'TOP.ZIP     Found in the directory top\r\n' > top/FILES.BBS
printf 'top' > top/TOP.ZIP
printf 'SW87.ZIP    Found in the directory sw87\r\n' > FILES/sw87/FILES.BBS
printf 'sw87!' > FILES/sw87/SW87.ZIP
printf 'DEEP.ZIP    Found in the directory DEEP\r\n' > FILES/sw87/DEEP/FILES.BBS
printf 'deep down' > FILES/sw87/DEEP/DEEP.ZIP
