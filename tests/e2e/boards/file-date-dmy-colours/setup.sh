set -e
bash "$(dirname "$0")/../../dated_files.sh"
