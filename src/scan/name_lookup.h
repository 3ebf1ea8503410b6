#pragma once

#include <string_view>

#include "dos/dos_paths.h"
#include "scan/list_line.h"

namespace orbilex {

// What a name line gives: the file found in the area's directory (status 0 when there is one)
// and the description that goes with the name that found it. The description is a part of the
// line and holds as long as the line does.
struct NamedFile {
  FoundFile found;
  std::string_view name;  // the name or pattern that was looked up last
  std::string_view description;
};

// Looks up the file a name line names: its first word, whatever its length; a word longer than
// 12 characters that names no file gives way to the name field of columns 1 to 12, with the
// description from column 13 on, as in lists whose names fill the field and touch their text.
// A line that begins with a blank names no file and is not looked up.
NamedFile LookUpNameLine(DosPaths& paths, std::string_view directory, const ListLine& line);

}  // namespace orbilex
