# The control file gives the very listing that the board's areas.toml gives.
cmp ALLFILES.BBS "$(dirname "${BASH_SOURCE[0]}")/../real-maximusng-toml/expected/files/ALLFILES.BBS"
