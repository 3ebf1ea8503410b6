# Every area's list fails to open, with every further output asked for: none is replaced or named.
# The earlier outputs are those of the board output-marks.
mkdir -p NOLIST
