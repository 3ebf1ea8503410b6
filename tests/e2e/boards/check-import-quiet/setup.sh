cp -a "$(dirname "$0")/../import-control-file/input/." .
bash "$(dirname "$0")/../import-control-file/setup.sh"
