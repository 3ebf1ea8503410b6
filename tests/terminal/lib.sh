# SPDX-License-Identifier: MIT
# Shared by the terminal tests: the fault tests' helpers, and the binary run in a tmux pane.
# Source it with the binary as $1.
source "$(dirname "${BASH_SOURCE[0]}")/../faults/lib.sh"

command -v tmux > /dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
# Each case has a tmux server of its own, ended with it.
cases=0
tmux_() { tmux -L "orbilex-$(basename "$0" .sh)-$$-$cases" "$@"; }
trap 'tmux_ kill-server 2> /dev/null; rm -rf "$WORK"' EXIT
export TERM=${TERM:-xterm}
[ "$TERM" = dumb ] && export TERM=xterm

# Runs the shell command $1 in a fresh pane of 120 by 50 in the current directory.
new_pane() {
  tmux_ kill-server 2> /dev/null
  cases=$((cases + 1))
  tmux_ new-session -d -x 120 -y 50 -c "$PWD" "$1"
}

# Waits until the pane shows the text $1, for $2 tries 50 ms apart (200 unless given).
wait_for_pane() {
  local i
  for i in $(seq 1 "${2:-200}"); do
    tmux_ capture-pane -p | grep -q "$1" && return 0
    sleep 0.05
  done
  return 1
}
