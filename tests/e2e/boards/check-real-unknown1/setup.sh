# The board of real-unknown1, checked instead of listed.
cp -a "$(dirname "$0")/../real-unknown1/input/." .
bash "$(dirname "$0")/../real-unknown1/setup.sh"
