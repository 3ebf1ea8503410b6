# Names a host lets an uploader choose: CR LF, ESC sequences (a screen clear, a window title)
# and 0x1A. Each sorts before GOOD.ZIP, so a wildcard line would find it first.
cd AREA || exit 1
for name in $'A\r\nFORGED.ZIP     999 A forged entry' $'\e[2J.ZIP' $'\e]0;owned\a.ZIP' $'Z\x1a.ZIP' GOOD.ZIP LAST.TXT; do
  printf 'x' > "$name"
done
