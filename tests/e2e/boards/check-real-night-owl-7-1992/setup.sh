# The board of real-night-owl-7-1992, checked instead of listed.
cp -a "$(dirname "$0")/../real-night-owl-7-1992/input/." .
bash "$(dirname "$0")/../real-night-owl-7-1992/setup.sh"
