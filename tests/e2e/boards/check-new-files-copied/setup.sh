set -e
bash "$(dirname "$0")/../../mass_copy.sh" 19
