# An area of twenty listed files, the first NEW of them dated an hour before the run's start
# (SOURCE_DATE_EPOCH from env), the others a year before. Run by a mass-copy check board's
# setup.sh in its copy.
#
#   mass_copy.sh NEW
set -e
now=$SOURCE_DATE_EPOCH
mkdir -p AREA
: > AREA/FILES.BBS
for i in $(seq -w 1 20); do
  printf 'FILE%s.ZIP  Number %s\r\n' "$i" "$i" >> AREA/FILES.BBS
  truncate -s 100 "AREA/FILE$i.ZIP"
  if [ $((10#$i)) -le "$1" ]; then
    touch -d @$((now - 3600)) "AREA/FILE$i.ZIP"
  else
    touch -d @$((now - 365 * 86400)) "AREA/FILE$i.ZIP"
  fi
done
