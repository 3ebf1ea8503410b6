# The board of real-aminet-amiga-cdrom-walnut-creek, checked instead of listed.
cp -a "$(dirname "$0")/../real-aminet-amiga-cdrom-walnut-creek/input/." .
bash "$(dirname "$0")/../real-aminet-amiga-cdrom-walnut-creek/setup.sh"
