#pragma once

#include "areas/area_source.h"

namespace orbilex {

class Dos;

// The 2.x blocks: Area <tag> ... End Area, every line trimmed and taken in capitals, FileInfo
// the title, Download the directory, FileList the list. Read exactly as the board software's
// own 2.x reading left them, quirks included: a Download line that excludes its area still
// reads the line after it unexamined, and an excluded area's earlier lines stay in its slot.
class LegacyAreaReader final : public ControlBlockReader {
 public:
  LegacyAreaReader(Dos& dos, const AreaExclusions& exclusions)
      : dos_(dos), exclusions_(exclusions) {}
  bool Read(const Text& line, InputFile& file, AreaFiller& filler) override;

 private:
  Dos& dos_;
  const AreaExclusions& exclusions_;
};

}  // namespace orbilex
