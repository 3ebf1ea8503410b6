cp -a "$(dirname "$0")/../import-fileareas/input/." .
bash "$(dirname "$0")/../import-fileareas/setup.sh"
