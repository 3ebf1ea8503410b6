#pragma once

#include <string>
#include <vector>

#include "areas/area_source.h"

namespace orbilex {

class Dos;

// The 3.x blocks: FileArea <name> ... End, inside FileDivisionBegin ... FileDivisionEnd
// divisions that nest, so an area's tag is <division>.<subdivision>.<name>. Keywords in any
// letter case, words separated by blanks and tabs, "%" or ";" begins a comment; titles and
// paths keep their case. Desc or Description gives the title, Download the directory, FileList
// the list, ACS and Type decide what is left out; every other keyword is passed by.
class FileAreaReader final : public ControlBlockReader {
 public:
  FileAreaReader(Dos& dos, const AreaExclusions& exclusions) : dos_(dos), exclusions_(exclusions) {}
  bool Read(const Text& line, InputFile& file, AreaFiller& filler) override;

 private:
  Dos& dos_;
  const AreaExclusions& exclusions_;
  std::vector<std::string> divisions_;  // the names of the divisions open here, outermost first
};

// A 3.x line's keyword (as written) and argument: the text before its first "%" or ";", tabs
// read as blanks and other control characters dropped, the keyword its first word, the argument
// the rest without the blanks around it.
struct FileAreaLine {
  std::string keyword;
  std::string argument;
};
FileAreaLine SplitFileAreaLine(std::string_view line);

}  // namespace orbilex
