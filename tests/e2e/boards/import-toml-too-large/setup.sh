# An areas.toml of one comment, one byte over 16 MiB: refused before it is parsed.
{ printf '# '; head -c $((16 * 1024 * 1024 - 2)) /dev/zero | tr '\0' 'x'; printf '\n'; } > AREAS.TOML
