set -e
mkdir -p PUBLIC
bash "$(dirname "$0")/../../new_days_window.sh" 1
