# The board of real-maximus3, with the real control file.
here=$(dirname "${BASH_SOURCE[0]}")
cp -a "$here/../real-maximus3/input/file" .
bash "$here/../real-maximus3/setup.sh"
