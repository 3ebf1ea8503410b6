# The board of real-gus-archive-toastednet-org, checked instead of listed.
cp -a "$(dirname "$0")/../real-gus-archive-toastednet-org/input/." .
bash "$(dirname "$0")/../real-gus-archive-toastednet-org/setup.sh"
