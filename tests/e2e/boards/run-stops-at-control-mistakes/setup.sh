# The normal run on the check's board of control-file mistakes: it stops at the first keyword
# without its argument, as it always has, and writes no listing.
cp -a "$(dirname "$0")/../check-control-mistakes/input/." .
bash "$(dirname "$0")/../check-control-mistakes/setup.sh"
