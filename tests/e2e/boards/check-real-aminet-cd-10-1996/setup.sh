# The board of real-aminet-cd-10-1996, checked instead of listed.
cp -a "$(dirname "$0")/../real-aminet-cd-10-1996/input/." .
bash "$(dirname "$0")/../real-aminet-cd-10-1996/setup.sh"
