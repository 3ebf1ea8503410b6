#pragma once

#include <cstddef>
#include <string_view>

#include "board/area_source.h"

namespace orbilex {

// What the configuration check is told while the file is read exactly as a run reads it. With an
// observer the reading writes nothing to the console and does not stop at a keyword without its
// argument, in the configuration or in the area control file: the observer is told (its
// MissingArgument) and that line is passed by. The import tells it where each area began.
// The kinds of the reading's remarks, as the check's JSON document names them.
inline constexpr std::string_view kPassedByKind = "passed-by";
inline constexpr std::string_view kUnreadableTreeKind = "tree-unreadable";
inline constexpr std::string_view kUntitledAreasKind = "untitled-areas";
inline constexpr std::string_view kCodePageLateKind = "code-page-after-import";

class ReadingObserver : public ImportObserver {
 public:
  // The configuration file was opened under name.
  virtual void Opened(std::string_view name) = 0;
  // Line number (from 1) is applied next; length: its length in the file, before it was cut to
  // 255 characters; areas_from_ctl: an AREAFROMCTL line came before it.
  virtual void Line(int number, std::string_view line, std::size_t length, bool areas_from_ctl) = 0;
  // The current line's AREAPATH finds every one of the table's capacity slots taken.
  virtual void AreaPastCapacity(int capacity) = 0;
  // What a run does in silence with the current line (passes it by, for one), told in text;
  // kind names it as the check's JSON document does.
  virtual void Remark(std::string_view kind, std::string_view text) = 0;
  // The current line is an AREATREE line.
  virtual void TreeRead() = 0;
  // The current line's AREAPATH made the area numbered area_number.
  virtual void AreaDefined(int area_number) = 0;
  // The whole file is read; the areas are now imported from the control file at ctl_path.
  virtual void ImportingAreas(std::string_view ctl_path) = 0;
};

}  // namespace orbilex
