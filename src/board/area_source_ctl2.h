#pragma once

#include "board/area_source.h"
#include "text/code_page.h"

namespace orbilex {

// The 2.x blocks: Area <tag> ... End Area, every line trimmed and taken in capitals, FileInfo
// the title, Download the directory, FileList the list. Read exactly as the board software's
// own 2.x reading left them, quirks included: a Download line that excludes its area still
// reads the line after it unexamined, and an excluded area's earlier lines stay in its slot.
// A keyword without its argument is told to hook (of the file at path); when the reading goes on,
// its line is passed by.
class LegacyAreaReader final : public ControlBlockReader {
 public:
  LegacyAreaReader(MissingArgumentHook& hook, std::string_view path,
                   const AreaExclusions& exclusions, const CodePage& page)
      : hook_(hook), path_(path), exclusions_(exclusions), page_(page) {}
  bool Read(const Text& line, InputFile& file, AreaFiller& filler) override;

 private:
  MissingArgumentHook& hook_;
  std::string_view path_;
  const AreaExclusions& exclusions_;
  const CodePage& page_;  // whose capitals the 2.x lines are taken in
};

}  // namespace orbilex
