# The board of real-expanding-your-bbs-1995, checked instead of listed.
cp -a "$(dirname "$0")/../real-expanding-your-bbs-1995/input/." .
bash "$(dirname "$0")/../real-expanding-your-bbs-1995/setup.sh"
