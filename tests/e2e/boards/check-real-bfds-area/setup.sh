# The board of real-bfds-area, checked instead of listed.
cp -a "$(dirname "$0")/../real-bfds-area/input/." .
bash "$(dirname "$0")/../real-bfds-area/setup.sh"
