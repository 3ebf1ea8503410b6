#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/area_source.h"

namespace orbilex {

// A 3.x line's keyword (as written) and argument: the text before its first "%" or ";", tabs
// read as blanks and other control characters dropped, the keyword its first word, the argument
// the rest without the blanks around it.
struct FileAreaLine {
  std::string keyword;
  std::string argument;
};
FileAreaLine SplitFileAreaLine(std::string_view line);

// The 3.x blocks: FileArea <name> ... End, inside FileDivisionBegin ... FileDivisionEnd
// divisions that nest, so an area's tag is <division>.<subdivision>.<name>. Keywords in any
// letter case, words separated by blanks and tabs, "%" or ";" begins a comment; titles and
// paths keep their case. Desc or Description gives the title, Download the directory, FileList
// the list, ACS and Type decide what is left out; every other keyword is passed by. FileArea,
// Desc, Download or FileList without its argument is told to hook (of the file at path); when the
// reading goes on, its line is passed by.
class FileAreaReader final : public ControlBlockReader {
 public:
  FileAreaReader(MissingArgumentHook& hook, std::string_view path, const AreaExclusions& exclusions)
      : hook_(hook), path_(path), exclusions_(exclusions) {}
  bool Read(const Text& line, InputFile& file, AreaFiller& filler) override;

 private:
  // The line's argument; none, with the hook told, when it has none.
  std::optional<std::string> Required(const FileAreaLine& line, const InputFile& file);

  MissingArgumentHook& hook_;
  std::string_view path_;
  const AreaExclusions& exclusions_;
  std::vector<std::string> divisions_;  // the names of the divisions open here, outermost first
};

}  // namespace orbilex
