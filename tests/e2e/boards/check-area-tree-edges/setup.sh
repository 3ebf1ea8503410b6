# The tree of the board area-tree-edges, checked.
. "$(dirname "$0")/../area-tree-edges/setup.sh"
