bash "$(dirname "$0")/../../new_days_window.sh" 3650
