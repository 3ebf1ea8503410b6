cp -a "$(dirname "$0")/../import-toml/input/." .
bash "$(dirname "$0")/../import-toml/setup.sh"
