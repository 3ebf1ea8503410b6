# A tree that holds what its walk must pass by or order: a list at the root (titled with the path
# as configured), a list spelt in lower case, letters that sort by their upper case (b after B,
# the CP437 a-umlaut beside its capital), a dot directory, a symbolic link to a directory, a
# name with a control character, a directory without a list whose subdirectory has one, a path
# too long to be titled in 46 characters; a second tree that does not exist; an AREAPATH area
# before the trees and AREANAME lines that title it and, past the trees, nothing.
area() {  # directory, then the list's one file
  mkdir -p "$1"
  printf '%s  In %s\r\n' "$2" "$1" > "$1/${3:-FILES.BBS}"
  printf 'x' > "$1/$2"
}
area ONE ONE.ZIP
area TREE ROOT.ZIP
area TREE/b LOWER.ZIP
area TREE/B UPPER.ZIP
area TREE/a LOW.ZIP files.bbs
area "TREE/$(printf '\204X')" UML.ZIP
area "TREE/$(printf '\216A')" UMLCAP.ZIP
area TREE/.hidden DOT.ZIP
area "TREE/BAD$(printf '\001')NAME" CTRL.ZIP
mkdir -p TREE/NOLIST && printf 'no list\r\n' > TREE/NOLIST/README
area TREE/NOLIST/SUB SUB.ZIP
area TREE/NOLIST/SUB/A_RATHER_LONG_DIRECTORY_NAME/AND_ANOTHER_ONE DEEP.ZIP
area ELSEWHERE LINKED.ZIP
ln -s ../ELSEWHERE TREE/LINK
printf 'AREAPATH ONE\r\nAREATREE TREE\r\nAREANAME The first\r\nAREATREE MISSING\r\n' > ORBILEX.CFG
printf 'BUILDAREAINDEX ON\r\nUTF8FNAME ALLFILES.TXT\r\n' >> ORBILEX.CFG
