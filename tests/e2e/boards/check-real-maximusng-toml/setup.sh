cp -a "$(dirname "$0")/../real-maximusng-toml/input/." .
bash "$(dirname "$0")/../real-maximusng-toml/setup.sh"
