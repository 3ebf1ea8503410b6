# The board of real-project-gutenberg-cdrom-walnut-creek-1994, checked instead of listed.
cp -a "$(dirname "$0")/../real-project-gutenberg-cdrom-walnut-creek-1994/input/." .
bash "$(dirname "$0")/../real-project-gutenberg-cdrom-walnut-creek-1994/setup.sh"
