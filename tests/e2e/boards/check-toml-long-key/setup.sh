# A maximus.toml beside the areas.toml with a table header of 300,000 dotted parts on its third
# line: refused before the parser, whose recursion would run out of stack.
mkdir -p config/areas/file
printf '[[area]]\nname = "one"\ndownload = "files"\n' > config/areas/file/areas.toml
{ printf 'sys_path = "."\n\n['; printf 'a.%.0s' $(seq 1 299999); printf 'a]\nx = 1\n'; } > config/maximus.toml
